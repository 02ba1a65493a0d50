/*
 * Cuts the text before repairing it, so a huge input costs little.
 */
#include "net/log_excerpt.h"

#include "engine/ui/utf8.h"

std::string LogExcerpt::Of(std::string_view text)
{
    std::string line = engine::Utf8::Sanitize(engine::Utf8::Truncate(text, MAX_BYTES));
    if (text.size() > MAX_BYTES) line += "... (" + std::to_string(text.size()) + " bytes)";
    return line;
}
