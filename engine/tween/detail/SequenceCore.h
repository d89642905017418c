#pragma once
// The timeline behind a Sequence handle (see Sequence.h). Items are recorded as placed and laid out
// when the sequence locks, so that the tweens' own settings made until then count. Each Apply moves
// the playhead from where it was to the new place, play by play: tweens it passes are sought in
// timeline order (backward in reverse order), callbacks it passes run, and a Restart loop jumps back
// to the start state without running any.

#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each refuses a tween that is already in a sequence or would hold this one, and everything once
    // the sequence has locked (logging the first refusal of each kind).
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(float atSeconds, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float atSeconds, std::function<void()> callback);

    void SetKey(const void* key) { SetTarget(TweenTarget(key)); }
    bool Holds(const TweenCore& tween) const; // at any depth

private:
    enum class Placement {
        Append,
        Join,
        Insert,
        AppendInterval,
        PrependInterval,
        AppendCallback,
        InsertCallback
    };
    struct Step {
        Placement placement = Placement::Append;
        double seconds = 0; // Insert's time, or an interval's length
        std::shared_ptr<TweenCore> tween{};
        std::function<void()> callback{};
    };
    // A laid-out item: a tween over [start, end] or a callback at start (= end).
    struct Item {
        double start = 0;
        double end = 0;
        double length = 0; // the tween's FullDuration, exact, for seeking it to its end
        std::shared_ptr<TweenCore> tween{};
        std::function<void()> callback{};
    };

    void Add(Step step);
    bool Accepts(const std::shared_ptr<TweenCore>& tween);
    void OnLock() override;
    void Begin() override {} // each item reads its own start state when first reached
    void Apply(float share) override;
    void OnKilled() override;
    bool CanRewind() const override { return false; } // its items were killed with it
    // Moves the playhead to `to` within the shown play, running the callbacks passed when `run`.
    // False when a call out ended the sequence.
    bool MoveTo(double to, bool run);
    bool MoveForward(double to, bool run);
    bool MoveBackward(double to, bool run);
    bool StillRunning() const { return !m_interruptible || IsActive(); } // after calling out

    std::vector<Step> m_steps;
    std::vector<Item> m_items; // by start time, then by placement
    double m_length = 0;       // seconds, exact (Duration is a float)
    bool m_refusedLate = false;
    bool m_refusedTween = false;
    // The playhead: where it was shown, in which play, which way it last moved, and the callback
    // cursor (items before it have been passed in the forward sense).
    double m_at = -1;
    long long m_shownPlay = 0;
    bool m_forward = true;
    std::size_t m_next = 0;
    bool m_interruptible = false; // during a pass of a running sequence: a callback may end it
};

} // namespace engine
