#pragma once
// How much of a long text the window programs show.

#include <cstddef>

// The most characters that one list item or label shows; a longer text is cut there and ends in
// an ellipsis. Laying out a text of millions of characters takes a toolkit seconds, and no
// window shows more than a few hundred of them. The control keeps its whole text.
inline constexpr size_t kMaxShownCharacters = 4096;
