/*
 * Formats printf-style lines and hands them to the platform's log sink, or drops them when there
 * is none.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/director.h"

namespace engine {

void log(const char* format, ...) {
  LogSink* sink = Director::instance().platform().log;
  if (!sink) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  // Measuring uses up its argument list, so it gets a copy and the original fills the line.
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
  va_end(args);
  sink->write(line);
}

}  // namespace engine
