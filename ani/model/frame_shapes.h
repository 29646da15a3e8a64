#pragma once

#include <string>
#include <vector>

#include "ani/model/cursor_frame.h"

namespace glora {

// Language texts of the warning about frames that differ: the window's question (save anyway?)
// and the command line's statement.
constexpr int kTextFramesDifferQuestion = 295;
constexpr int kTextFramesDiffer = 296;

// At most this many frames are listed in the warning; a longer list ends in "...".
constexpr std::size_t kMaxListedFrames = 8;

// An animated cursor plays well only when every frame has the size and the hot spot of the
// first: some loaders draw the frames misplaced, others refuse the file. Answers nothing when
// all frames agree; else one line for the first frame and one for each frame unlike it, as
// "3. name.cur: 16 x 16 (2, 2)" (frame number from 1, file name, size, hot spot in brackets).
// `names` and `shapes` have one entry per frame.
std::vector<std::string> DescribeUnlikeFrames(const std::vector<std::string>& names,
                                              const std::vector<CursorShape>& shapes);

}  // namespace glora
