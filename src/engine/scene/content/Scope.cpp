#include "engine/scene/content/Scope.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/content/Expression.h"
#include "engine/scene/content/Fields.h"

namespace engine {

std::vector<Scope> Scope::copiesOf(Json& object) const {
    if (!object.is_object()) throw ContentError(fmt::format("{} is not an object", object.dump()));
    const Json repeat = fill(extract(object, "repeat"));
    const Json columns = fill(extract(object, "columns"));
    const Json values = extract(object, "values");
    const Json share = extract(object, "share");
    if (repeat.is_null()) {
        if (!columns.is_null()) throw ContentError("\"columns\" needs a \"repeat\"");
        std::vector<Scope> only{*this};
        only.front().define(values);
        only.front().defineShares(share);
        return only;
    }

    const int count = static_cast<int>(repeat.is_array() ? repeat.size() : toNumber(repeat, variables_));
    std::vector<Scope> copies(std::max(count, 0), *this);
    for (int index = 0; index < count; ++index) {
        Scope& copy = copies[index];
        copy.variables_.index = index;
        copy.variables_.count = count;
        copy.variables_.columns = columns.is_null() ? 0 : static_cast<int>(toNumber(columns, variables_));
        Json own = Json::object();
        if (repeat.is_array()) own = repeat[index].is_object() ? repeat[index] : Json{{"value", repeat[index]}};
        // The copy's own values may be used in "values", and yet win over the defaults given there.
        copy.values_.update(own);
        copy.define(values);
        copy.values_.update(own);
        copy.defineShares(share);
    }
    return copies;
}

void Scope::define(const Json& values) {
    if (!values.is_null()) within("values", [&] { values_.update(fill(values)); });
}

// Each share stays an expression, reckoned where it is used; its "of" is written with "H" or outer values, since an
// "h" there would be the height of whichever widget the share is used in, and not of the one that shares it.
void Scope::defineShares(const Json& share) {
    if (share.is_null()) return;
    within("share", [&] {
        if (!share.is_object() || !share.contains("of"))
            throw ContentError("a share needs \"of\", the height to share");
        const Json filled = fill(share);
        const Json& spare = filled["of"];
        if (!spare.is_string() && !spare.is_number())
            throw ContentError(fmt::format("{} is no height to share", spare.dump()));
        const std::string height = spare.is_string() ? spare.get<std::string>() : spare.dump();
        std::vector<std::pair<std::string, double>> parts;
        double total = 0;
        for (const auto& [name, part] : filled.items()) {
            if (name == "of") continue;
            // A weight, or [count, weight] for so many gaps of one name, which stands for one of them.
            const bool isMany = part.is_array() && part.size() == 2;
            const double count = isMany ? toNumber(part[0], variables_) : 1;
            const double weight = toNumber(isMany ? part[1] : part, variables_);
            if (!(count >= 1) || count != std::floor(count) || !(weight > 0))
                throw ContentError(fmt::format("{} is no share", part.dump()));
            parts.emplace_back(name, weight);
            total += count * weight;
        }
        if (parts.empty()) throw ContentError("a share names no part");
        for (const auto& [name, weight] : parts) values_[name] = fmt::format("({})*{}/{}", height, weight, total);
    });
}

void Scope::defineDefaults(const Json& values) {
    const Json known = values_;
    define(values);
    values_.update(known);
}

Json Scope::fill(const Json& value) const {
    if (value.is_string()) return fillText(value.get_ref<const std::string&>());
    Json filled = value;
    fillInPlace(filled);
    return filled;
}

Json Scope::fill(Json&& value) const {
    fillInPlace(value);
    return std::move(value);
}

// In place, so that a deep value is copied once at most rather than once for each level above its strings.
void Scope::fillInPlace(Json& value) const {
    if (value.is_string()) {
        Json filled = fillText(value.get_ref<const std::string&>());
        value = std::move(filled);
    } else if (value.is_structured()) {
        for (Json& element : value) fillInPlace(element);
    }
}

// Arithmetic pasted into an expression is bracketed, so that "H-140-{clear}" with "a+b" is H-140-(a+b); into a file's
// name or a text, where brackets make no expression, it goes as it is.
Json Scope::fillText(std::string_view text) const {
    std::string filled;
    std::string bracketed;
    size_t done = 0;
    const auto add = [&](std::string_view part) {
        filled += part;
        bracketed += part;
    };
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', done)) {
        add(text.substr(done, open - done));
        if (text.substr(open).starts_with("{{")) {
            add("{");
            done = open + 2;
            continue;
        }
        const size_t close = text.find('}', open);
        if (close == text.npos) throw ContentError(fmt::format("a closing brace is missing in \"{}\"", text));
        Json value = lookUp(text.substr(open + 1, close - open - 1));
        if (open == 0 && close + 1 == text.size()) return value;
        if (!value.is_string()) {
            add(value.dump());
        } else if (const auto& pasted = value.get_ref<const std::string&>(); isArithmetic(pasted)) {
            filled += pasted;
            bracketed += fmt::format("({})", pasted);
        } else {
            add(pasted);
        }
        done = close + 1;
    }
    add(text.substr(done));
    return bracketed != filled && isExpression(bracketed) ? bracketed : filled;
}

Json Scope::lookUp(std::string_view placeholder) const {
    if (const auto found = values_.find(placeholder); found != values_.end()) return *found;
    const double number = evaluate(placeholder, variables_);
    return number == std::floor(number) ? Json(std::llround(number)) : Json(number);
}

}  // namespace engine
