#pragma once
// The release both programs carry. The build sets it once, from the
// project's version, so that --version, the Windows version resource and the
// packages cannot disagree.

#include <string_view>

namespace compattatore {

// Major, minor and patch, as "1.1.0".
std::string_view versione();

}  // namespace compattatore
