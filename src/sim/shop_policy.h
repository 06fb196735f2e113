#pragma once

#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class CareerPlay;
class Finger;
class MainCanvas;
class ShopTab;

// How the career shops on each visit to the menu, through the shop's own buttons: it opens the fish shop,
// takes every fish the shop hands over (one priced in ads: ads are off, so its get button gives it), then
// buys with coins the cheapest unlocked fish still to be bought while the coins afford it, and chooses the
// best fish owned (the one furthest down the table, which is the order of progress); then the same on the
// sword page (swords are never sold for coins), and closes the shop.
class ShopPolicy {
public:
    // A new visit to the menu: shop again.
    void Reset() { stage = Stage::OpenFish; }
    bool done() const { return stage == Stage::Done; }
    // One press at most a frame.
    void Update(MainCanvas& menu, Finger& finger, CareerPlay& career);

private:
    enum class Stage { OpenFish, Fish, Swords, Close, Done };
    // True once the page `page` (when it shows and the finger is ready) has nothing left to do.
    bool OnPage(const engine::Ref<engine::GameObject>& page, bool fish, Finger& finger, CareerPlay& career);
    // One press on the open page (the finger is ready): get an item, or choose the best owned one; false
    // when nothing is left to do there.
    bool ShopPage(ShopTab& page, bool fish, Finger& finger, CareerPlay& career);

    Stage stage = Stage::OpenFish;
};

}  // namespace game
