#pragma once

#include <functional>
#include <string_view>

namespace mca {

// Takes bytes piece by piece, so that a long series need not lie in memory twice while it is saved.
using ByteSink = std::function<void(std::string_view)>;

// Gives all its bytes to the sink.
using ByteSource = std::function<void(const ByteSink&)>;

} // namespace mca
