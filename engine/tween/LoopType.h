#pragma once
// How a looping tween starts its next play.

namespace engine {

enum class LoopType {
    Restart, // jump back to the start value and play forward again
    Yoyo,    // play backward, then forward, and so on
};

} // namespace engine
