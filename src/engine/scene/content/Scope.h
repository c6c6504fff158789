#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/content/Json.h"

namespace engine {

/// What "{name}" stands for at one place in a file: the innermost repeat, and the values given further out.
class Scope {
public:
    const Variables& variables() const { return variables_; }

    /// One scope for each copy that an object asks for. Takes "repeat", "columns", "values" and "share" out of it.
    std::vector<Scope> copiesOf(Json& object) const;
    /// Adds named values, which may themselves use those already known.
    void define(const Json& values);
    /// Shares a spare height, "of", among named parts by their weights: {"of": "h-300", "gap": [3, 1], "row": 2}
    /// makes each of three gaps a fifth of it, and the row two fifths.
    void defineShares(const Json& share);
    /// The same for the names that have no value yet.
    void defineDefaults(const Json& values);

    /// The value with every placeholder in its strings filled in.
    Json fill(const Json& value) const;
    Json fill(Json&& value) const;

private:
    void fillInPlace(Json& value) const;
    Json fillText(std::string_view text) const;
    Json lookUp(std::string_view placeholder) const;

    Variables variables_;
    Json values_ = Json::object();
};

}  // namespace engine
