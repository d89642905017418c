/*
 * Turns recorded steps into a timeline of items, then plays it by moving a playhead. Adding calls
 * only queue steps; at the lock, OnLock gives them fixed times and sorts them, and from then on
 * nothing can be added. Apply converts a share into seconds, finishes the plays between the shown
 * one and the current one, and lets MoveTo pick the direction. Both directions share m_at and the
 * cursor m_next, which tells the callbacks still to run from those already passed.
 */
#include "engine/tween/detail/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Has to be above 0. Items never start below 0, so from -1 they all lie ahead and callbacks at 0
// run again in the next play; after a jump to 0 itself they would count as passed.
constexpr double kOutside = 1; // how far before the start or past the end a jumped playhead sits

} // namespace

SequenceCore::SequenceCore() : TweenCore(0, nullptr) {
    ease = Ease::Linear;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    Add({.placement = Placement::Append, .tween = std::move(tween)});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    Add({.placement = Placement::Join, .tween = std::move(tween)});
}

void SequenceCore::Insert(float atSeconds, std::shared_ptr<TweenCore> tween) {
    Add({.placement = Placement::Insert, .seconds = atSeconds, .tween = std::move(tween)});
}

void SequenceCore::AppendInterval(float seconds) {
    Add({.placement = Placement::AppendInterval, .seconds = seconds});
}

void SequenceCore::PrependInterval(float seconds) {
    Add({.placement = Placement::PrependInterval, .seconds = seconds});
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    Add({.placement = Placement::AppendCallback, .callback = std::move(callback)});
}

void SequenceCore::InsertCallback(float atSeconds, std::function<void()> callback) {
    Add({.placement = Placement::InsertCallback, .seconds = atSeconds, .callback = std::move(callback)});
}

// Searches nested sequences too; the recursion ends because Accepts lets no cycle form.
bool SequenceCore::Holds(const TweenCore& tween) const {
    return std::any_of(m_steps.begin(), m_steps.end(), [&tween](const Step& step) {
        if (!step.tween) return false;
        if (step.tween.get() == &tween) return true;
        const auto* inner = dynamic_cast<const SequenceCore*>(step.tween.get());
        return inner && inner->Holds(tween);
    });
}

void SequenceCore::Add(Step step) {
    if (IsLocked()) {
        if (!std::exchange(m_refusedLate, true)) {
            Log::Warning("Sequence: items added after it started playing are ignored");
        }
        return;
    }
    if (step.tween && !Accepts(step.tween)) return;
    m_steps.push_back(std::move(step));
}

// A true answer has already marked the tween as nested, so the caller must then store it. Adding a
// sequence that holds this one would close a loop, which Holds would follow forever.
bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) {
    const auto* inner = dynamic_cast<const SequenceCore*>(tween.get());
    const bool cycle = tween.get() == this || (inner && inner->Holds(*this));
    if (!tween->nested && !cycle) {
        tween->nested = true;
        return true;
    }
    if (!std::exchange(m_refusedTween, true)) {
        Log::Warning("Sequence: a tween already in a sequence, or holding this one, was not added");
    }
    return false;
}

// Append starts at `end`, Join at `last`: with A of 2 s appended, B of 3 s joined and C of 1 s
// appended, A covers 0..2, B 0..3 and C 3..4. Fit for a single run, since it moves the callbacks
// out of the steps.
void SequenceCore::OnLock() {
    double end = 0;  // of everything placed so far
    double last = 0; // start of the tween placed last
    bool endlessInside = false;
    for (Step& step : m_steps) {
        const double seconds = std::max(step.seconds, 0.0);
        switch (step.placement) {
        case Placement::Append:
            last = end;
            break;
        case Placement::Join:
            break;
        case Placement::Insert:
            last = seconds;
            break;
        case Placement::AppendInterval:
            // `last` stays put, so a tween joined after this interval still starts together with
            // the tween placed before it.
            end += seconds;
            continue;
        case Placement::PrependInterval:
            // Shifts only what has been placed so far; an Insert recorded later keeps its own
            // time.
            for (Item& item : m_items) {
                item.start += seconds;
                item.end += seconds;
            }
            end += seconds;
            last += seconds;
            continue;
        case Placement::AppendCallback:
            m_items.push_back({.start = end, .end = end, .callback = std::move(step.callback)});
            continue;
        case Placement::InsertCallback:
            m_items.push_back({.start = seconds, .end = seconds, .callback = std::move(step.callback)});
            // A late callback lengthens the sequence: with end 2 and a callback at 5, the next
            // Append starts at 5.
            end = std::max(end, seconds);
            continue;
        }
        TweenCore& tween = *step.tween;
        // Locked before its duration is read, because a nested sequence sets its duration in
        // OnLock.
        tween.Lock();
        endlessInside = endlessInside || tween.loops < 0;
        const double length = tween.FullDuration();
        m_items.push_back({.start = last, .end = last + length, .length = length, .tween = step.tween});
        // Its own completion becomes a callback at its end, so that it runs in timeline order.
        if (tween.onComplete) {
            m_items.push_back({.start = last + length,
                               .end = last + length,
                               .callback = std::exchange(tween.onComplete, nullptr)});
        }
        end = std::max(end, last + length);
    }
    if (endlessInside) Log::Warning("Sequence: a tween with endless loops plays once inside a sequence");
    // Stable, so that a tween of length 0 stays ahead of its own completion callback.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    m_length = end;
    SetDuration(static_cast<float>(end));
}

void SequenceCore::Apply(float share) {
    const double goal = share >= 1 ? m_length : share <= 0 ? 0 : share * m_length;
    // Read before anything is called: a sequence that is inactive here finishes the pass whatever
    // its callbacks do.
    m_interruptible = IsActive();
    const bool yoyo = loopType == LoopType::Yoyo;
    while (m_shownPlay != Play()) {
        const bool ahead = m_shownPlay < Play();
        const bool reversed = yoyo && m_shownPlay % 2 != 0;
        // Going ahead, a normal play finishes at m_length and a reversed one at 0; going back, it
        // is the other way round. A Yoyo passing from play 1 to 2 thus goes down to 0 and climbs
        // again from there.
        if (!MoveTo(ahead != reversed ? m_length : 0, true)) return;
        m_shownPlay += ahead ? 1 : -1;
        // A Restart loop starts over from the start state (or, going back, from the end state).
        if (!yoyo) MoveTo(ahead ? -kOutside : m_length + kOutside, false);
    }
    MoveTo(goal, true);
}

// Goes through the steps because items exist only once the sequence has locked.
void SequenceCore::OnKilled() {
    for (const Step& step : m_steps) {
        if (step.tween) step.tween->Kill(false);
    }
}

bool SequenceCore::MoveTo(double to, bool run) {
    if (to > m_at) return MoveForward(to, run);
    if (to < m_at) return MoveBackward(to, run);
    return true;
}

bool SequenceCore::MoveForward(double to, bool run) {
    const double from = m_at;
    if (!m_forward) {
        // Turning round: what lies exactly here was passed on the way down.
        while (m_next < m_items.size() && m_items[m_next].start <= from)
            ++m_next;
        m_forward = true;
    }
    // Starts from the first item, not from m_next, since a tween passed earlier may still be
    // running.
    for (std::size_t i = 0; i < m_items.size() && m_items[i].start <= to; ++i) {
        const Item& item = m_items[i];
        const bool passed = i >= m_next;
        if (passed) m_next = i + 1;
        if (item.tween) {
            if (item.end < from) continue;
            item.tween->Seek(to >= item.end ? item.length : to - item.start);
            if (!StillRunning()) return false;
        } else if (passed && run) {
            // Tweens that start earlier have already been sought to `to`: with one over 0..3 and a
            // callback at 1, a move to 2 runs the callback while that tween shows 2.
            m_at = item.start;
            item.callback();
            if (!StillRunning()) return false;
        }
    }
    m_at = to;
    return true;
}

bool SequenceCore::MoveBackward(double to, bool run) {
    const double from = m_at;
    // In a Yoyo, a callback at the very end runs once per turn: the way up ran it, and stepping
    // m_next back keeps the way down from repeating it.
    if (m_forward) {
        // Turning round: what lies exactly here was passed on the way up.
        while (m_next > 0 && m_items[m_next - 1].start >= from)
            --m_next;
        m_forward = false;
    }
    for (std::size_t i = m_items.size(); i-- > 0;) {
        const Item& item = m_items[i];
        if (item.start < to) {
            // Earlier tweens may still cover `to`; earlier callbacks all lie below it.
            if (item.tween && item.end >= to && item.start <= from) {
                item.tween->Seek(to - item.start);
                if (!StillRunning()) return false;
            }
            continue;
        }
        const bool passed = i < m_next;
        if (passed) m_next = i;
        if (item.tween) {
            if (item.start > from) continue;
            // Later tweens are reset first, so where two drive the same value, the start state of
            // the earlier one is written last.
            item.tween->Seek(0);
            if (!StillRunning()) return false;
        } else if (passed && run) {
            m_at = item.start;
            item.callback();
            if (!StillRunning()) return false;
        }
    }
    m_at = to;
    return true;
}

} // namespace engine
