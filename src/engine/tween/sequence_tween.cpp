/*
 * Lays tweens and callbacks out on a timeline and plays them by moving a single playhead. Building
 * calls add items and stretch the duration; Render then turns eased progress into a playhead time,
 * and Visit gives each nested tween its own local time or fires a callback that was crossed.
 */
#include "engine/tween/sequence_tween.h"

#include <algorithm>

namespace engine {

void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanBuild() || !CanNest(tween)) return;
    at = Seconds(at);
    tween->Nest(*this);
    // A tween with 0.5 s delay and two loops of 1 s, inserted at 2, ends at 4.5; the sequence
    // grows only if that lies past its present end.
    double end = at + tween->LayoutLength();
    items.push_back(Item{at, std::move(tween), {}});
    lastStart = at;
    SetDuration(std::max(Duration(), end));
}

void SequenceTween::Prepend(std::shared_ptr<TweenCore> tween) {
    if (!CanBuild() || !CanNest(tween)) return;
    tween->Nest(*this);
    // Shifting comes before the insertion, or the new item would be pushed away from 0 as well.
    Shift(tween->LayoutLength());
    items.insert(items.begin(), Item{0, std::move(tween), {}});
    lastStart = 0;
}

void SequenceTween::AppendInterval(double seconds) {
    if (!CanBuild()) return;
    // The wait counts as the last item: after AppendInterval(1) on a 2 s sequence, Join places its
    // tween at 2, not 3.
    lastStart = Duration();
    SetDuration(Duration() + Seconds(seconds));
}

void SequenceTween::PrependInterval(double seconds) {
    if (!CanBuild()) return;
    Shift(Seconds(seconds));
    lastStart = 0;
}

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    if (!CanBuild() || !callback) return;
    at = Seconds(at);
    items.push_back(Item{at, nullptr, std::move(callback)});
    lastStart = at;
    SetDuration(std::max(Duration(), at));
}

bool SequenceTween::CanBuild() const {
    if (IsFresh()) return true;
    Warn("a sequence cannot change once it has started or sits in another sequence; the item is dropped");
    return false;
}

bool SequenceTween::CanNest(const std::shared_ptr<TweenCore>& tween) const {
    // The null test must stay first, as the later branches dereference the pointer.
    if (!tween || !tween->IsActive())
        Warn("an ended tween cannot join a sequence");
    else if (tween.get() == this)
        Warn("a sequence cannot hold itself");
    else if (!tween->IsFresh())
        Warn("a tween that has started or sits in a sequence cannot join one; it plays on its own");
    else
        return true;
    return false;
}

void SequenceTween::Shift(double seconds) {
    for (Item& item : items) item.at += seconds;
    SetDuration(Duration() + seconds);
}

void SequenceTween::Render(float eased) {
    // The clamp holds the playhead on the timeline when a Back or Elastic ease overshoots.
    MovePlayhead(std::clamp(static_cast<double>(eased), 0.0, 1.0) * Duration());
}

// A position before 0 lets callbacks placed at 0 fire again in the next pass.
void SequenceTween::Rewind() { MovePlayhead(-1); }

void SequenceTween::OnTerminate() {
    for (Item& item : items)
        if (item.tween) item.tween->Terminate();
}

void SequenceTween::MovePlayhead(double to) {
    double from = playhead;
    playhead = to;
    // Moving back, later items rewind first so that earlier ones have the last word on shared values.
    if (to >= from) {
        // IsActive is asked again before each item because a callback may end the sequence midway.
        for (size_t i = 0; i < items.size() && IsActive(); ++i) Visit(items[i], from, to);
    } else {
        for (size_t i = items.size(); i-- > 0 && IsActive();) Visit(items[i], from, to);
    }
}

void SequenceTween::Visit(Item& item, double from, double to) {
    if (item.tween)
        item.tween->GotoTime(to - item.at);
    else if (from < item.at && item.at <= to)
        Invoke(item.callback);
}

}  // namespace engine
