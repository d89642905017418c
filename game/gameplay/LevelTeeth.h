#pragma once
// An asset type of the level content without data; nothing reads it.

namespace Tandor {

class LevelTeeth {};

} // namespace Tandor
