#pragma once
// printf-style diagnostic log. Lines go to the platform's log sink; the desktop shows them only with --verbose.

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

}  // namespace engine
