#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace bake {

using Value = nlohmann::json;

class Sources;

/// A fault in a source. Its message begins with the file and the line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The names that an expression sees: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(Sources& sources, Value names = Value::object()) : sources_(sources), names_(std::move(names)) {}

    /// A scope inside this one, which must outlive it.
    Scope inner() const {
        Scope scope(sources_);
        scope.outer_ = this;
        scope.depth_ = depth_ + 1;
        return scope;
    }
    /// How many scopes lie around this one.
    int depth() const { return depth_; }
    void set(const std::string& name, Value value) { names_[name] = std::move(value); }
    const Value* find(const std::string& name) const {
        const auto entry = names_.find(name);
        return entry != names_.end() ? &*entry : outer_ ? outer_->find(name) : nullptr;
    }
    Sources& sources() const { return sources_; }

private:
    Sources& sources_;
    Value names_;
    const Scope* outer_ = nullptr;
    int depth_ = 0;
};

/// As it is written into a template; numbers get three decimals at most.
std::string toText(const Value& value);
double toNumber(const Value& value);
bool isTrue(const Value& value);

}  // namespace bake
