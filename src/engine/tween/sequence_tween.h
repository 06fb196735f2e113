#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

// A timeline of nested tweens and callbacks placed at times from its start. It owns what it holds and
// plays it by moving one playhead; its own ease (Linear by default) and loops shape that playhead. Items
// can only be added while the sequence is fresh; a refused tween is left to play on its own.
class SequenceTween final : public TweenCore {
public:
    SequenceTween() { SetEase(Ease::Linear); }

    // Places a tween at the end / with the last item placed / at `at` seconds / at the start (pushing
    // everything else later by its length).
    void Append(std::shared_ptr<TweenCore> tween) { Insert(Duration(), std::move(tween)); }
    void Join(std::shared_ptr<TweenCore> tween) { Insert(lastStart, std::move(tween)); }
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Prepend(std::shared_ptr<TweenCore> tween);
    // Adds empty time at the end or at the start.
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    // Calls `callback` when the playhead passes `at` moving forward.
    void AppendCallback(std::function<void()> callback) { InsertCallback(Duration(), std::move(callback)); }
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void Render(float eased) override;
    void Rewind() override;
    void OnTerminate() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
    };

    bool CanBuild() const;
    bool CanNest(const std::shared_ptr<TweenCore>& tween) const;
    void Shift(double seconds);
    void MovePlayhead(double to);
    void Visit(Item& item, double from, double to);

    std::vector<Item> items;
    double lastStart = 0;
    double playhead = -1;  // before the start, so items at 0 are passed on the first move
};

}  // namespace engine
