#include "vexlo_api/Model/Json.hpp"

namespace VexloAPI::Json {

Value Parse(const std::string& text)
{
    // The parser reports each array or object it opens with the number of containers around it,
    // so the root opens at depth 0 and the deepest allowed container at kMaxNestingDepth - 1.
    const Value::parser_callback_t refuseTooDeep = [](int depth, Value::parse_event_t event, Value&) {
        const bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
        if (opens && depth >= kMaxNestingDepth) {
            throw InvalidJsonException();
        }
        return true;
    };
    Value document = Value::parse(text, refuseTooDeep, false);
    if (document.is_discarded()) {
        throw InvalidJsonException();
    }
    return document;
}

} // namespace VexloAPI::Json
