#pragma once
// A tween made of tweens and callbacks laid out on one timeline. Items go in until the sequence starts
// playing (the first tween pass after its creation); later additions are ignored, with one log line.
// A tween put in stops running on its own: the sequence drives it, reading its start state when the
// playhead first reaches it, and it reads as dead once the sequence ends. Loops replay the whole
// timeline (each Restart from the start state), the sequence's ease (Linear unless set) bends the
// whole timeline, and callbacks run each time the playhead passes them, in timeline order (a tween's
// own OnComplete is one, at its end).
// Kill(true) puts every item in its end state and runs the callbacks still ahead, in order, then
// OnComplete; Kill(false) leaves everything where it is. Sequences nest.
//     Sequence s = Tweens::CreateSequence(world);
//     s.Append(DOScale(world, t, 1.1f, 0.1f)).Append(DOScale(world, t, 1, 0.1f)).SetLoops(-1);

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceCore;
class World;

class Sequence : public Tween {
public:
    Sequence() = default; // dead
    explicit Sequence(std::weak_ptr<SequenceCore> core);

    // Times are seconds on the sequence's timeline (its own delay not included); negative ones count as
    // 0. A dead tween, one already in a sequence, or the sequence itself (or one holding it) is ignored.
    Sequence& Append(Tween tween);                            // starts after everything appended so far
    Sequence& Join(Tween tween);                              // starts with the tween placed last
    Sequence& Insert(float atSeconds, Tween tween);           // starts at that time
    Sequence& AppendInterval(float seconds);                  // a pause after everything so far
    Sequence& PrependInterval(float seconds);                 // moves everything so far later
    Sequence& AppendCallback(std::function<void()> callback); // at the end of everything so far
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // A key for Tweens::Kill and Tweens::Complete; a sequence has none otherwise.
    Sequence& SetTarget(const void* target);

    // Tween's settings, chaining as a Sequence.
    Sequence& SetEase(Ease ease);
    Sequence& SetEase(Ease ease, float amplitudeOrOvershoot, float period = 0);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetDelay(float seconds);
    Sequence& SetUnscaledTime(bool unscaled = true);
    Sequence& OnComplete(std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> LiveSequence() const; // none when dead
};

namespace Tweens {

Sequence CreateSequence(World& world); // an empty sequence, run by the world's tweens

} // namespace Tweens
} // namespace engine
