/*
 * Compiles a template's text into nested closures once, and runs them at each expansion to append
 * to one output string. Parser::readBlock turns literal text and tags into pieces in their order,
 * and tags that open a block call it again for their bodies. A closing tag is handed back through
 * closer_, which the enclosing readBlock checks. Errors of syntax come up when the template is
 * built, errors of evaluation when it is expanded, and both name a file and line.
 */
#include "bake/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "bake/Expression.h"
#include "bake/Sources.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 200;

using Piece = Template::Piece;
using Bindings = std::vector<std::pair<std::string, Expression>>;

/// Runs `work`, and puts the place in front of any error that has none yet.
template <class Work>
auto at(const std::string& file, int line, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        // The innermost place wins: an error in a tag inside an #if keeps the tag's own line as it
        // passes through the outer calls.
        throw;
    } catch (const std::exception& error) {
        throw SourceError(fmt::format("{}:{}: {}", file, line, error.what()));
    }
}

Expression wholeExpression(std::string_view text) {
    Expression expression = readExpression(text);
    // readExpression stops where its expression ends and leaves the rest to its caller; here a
    // rest is an error.
    if (readToken(text, "") && !text.empty()) throw std::invalid_argument(fmt::format("cannot read '{}'", text));
    return expression;
}

// Serves both `let` and the arguments of a partial. Text without any pair gives an empty list.
Bindings readBindings(std::string_view text) {
    Bindings bindings;
    while (readToken(text, "") && !text.empty()) {
        std::string name = readName(text);
        if (name.empty() || !readToken(text, "=")) throw std::invalid_argument("expected name=value");
        bindings.emplace_back(std::move(name), readExpression(text));
    }
    return bindings;
}

/// The length of `text` up to the first `stop` that is not inside a tag.
size_t lengthBefore(std::string_view text, std::string_view stop) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        // Tested before the braces are counted, so that a stop of "}}" at depth 0 ends the search.
        // In ">{{kind}}-icon}}" the first "}}" only closes the inner tag, and the result is 14.
        if (depth == 0 && rest.starts_with(stop)) return i;
        if (rest.starts_with("{{")) ++depth, ++i;
        if (rest.starts_with("}}")) --depth, ++i;
    }
    return text.size();
}

// The nested reads share this state: each goes on where the one inside it stopped. text_ and
// closer_ are views, so the text must outlive the parser, and whatever a piece keeps must be a
// copy.
class Parser {
public:
    Parser(std::string_view text, std::string file, int line) : text_(text), file_(std::move(file)), line_(line) {}

    /// Reads up to a closing tag, which must be one of `closers`; the empty one is the end of the text.
    Piece readBlock(std::initializer_list<std::string_view> closers) {
        std::vector<Piece> pieces;
        // Afterwards closer_ still names the tag that ended the block, which readChoice relies on.
        for (closer_ = ""; !text_.empty() && closer_.empty();) {
            const std::string literal(take(std::min(text_.find("{{"), text_.size())));
            pieces.emplace_back([literal](Scope&, std::string& output) { output += literal; });
            if (text_.empty()) break;
            // Taken before readTag moves line_ on, so that errors point to where the tag begins.
            const int line = line_;
            if (Piece tag = at(file_, line, [&] { return readTag(); })) {
                pieces.emplace_back([tag, file = file_, line](Scope& scope, std::string& output) {
                    at(file, line, [&] { tag(scope, output); });
                });
                // A block inside this one has left its own closer here, such as "/if", which would
                // end this block too.
                closer_ = "";
            }
        }
        if (std::ranges::find(closers, closer_) == closers.end()) {
            throw SourceError(
                fmt::format("{}:{}: blocks do not match at '{}'", file_, line_, closer_.empty() ? "the end" : closer_));
        }
        return [pieces](Scope& outer, std::string& output) {
            // Names set by `let` go into a scope made anew for every run of the block, so each
            // pass of a loop starts without those of the last.
            Scope scope = outer.inner();
            for (const Piece& piece : pieces) piece(scope, output);
        };
    }

private:
    // Nothing else shortens text_, so line_ is always the line on which the unread text begins.
    std::string_view take(size_t length) {
        const std::string_view taken = text_.substr(0, length);
        text_.remove_prefix(length);
        line_ += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    /// Gives nothing for a remark or a closing tag.
    Piece readTag() {
        take(2);
        std::string_view tag = take(lengthBefore(text_, "}}"));
        // lengthBefore gives the whole length if it finds no end, and then nothing is left to
        // read.
        if (text_.empty()) throw std::invalid_argument("a tag is not closed");
        take(2);
        // The space counts: {{! done}} is a remark, while {{!done}} is read as an expression.
        if (tag.starts_with("! ")) return {};
        if (tag == "else" || tag.starts_with('/')) return closer_ = tag, Piece();
        if (readToken(tag, "#if ")) return readChoice(tag);
        if (readToken(tag, "#each ")) return readLoop(tag);
        if (readToken(tag, ">")) return readPartial(tag);
        if (readToken(tag, "let ")) {
            return [bindings = readBindings(tag)](Scope& scope, std::string&) {
                for (const auto& [name, value] : bindings) scope.set(name, value(scope));
            };
        }
        return [expression = wholeExpression(tag), source = std::string(tag)](Scope& scope, std::string& output) {
            const Value value = expression(scope);
            // A null stops the expansion rather than leaving a gap in the text.
            if (value.is_null()) throw std::invalid_argument(source + " has no value");
            output += toText(value);
        };
    }

    Piece readChoice(std::string_view tag) {
        const Expression condition = wholeExpression(tag);
        const Piece yes = readBlock({"else", "/if"});
        // Must follow the reading of the first block, whose closer tells whether there is a
        // second. Without one, a false condition writes nothing.
        const Piece no = closer_ == "else" ? readBlock({"/if"}) : Piece();
        return [=](Scope& scope, std::string& output) {
            if (const Piece& chosen = isTrue(condition(scope)) ? yes : no) chosen(scope, output);
        };
    }

    Piece readLoop(std::string_view tag) {
        const Expression range = readExpression(tag);
        const std::string name = readToken(tag, "as ") ? readName(tag) : "";
        if (name.empty()) throw std::invalid_argument("expected 'as' and a name");
        return [range, name, body = readBlock({"/each"})](Scope& outer, std::string& output) {
            const Value items = range(outer);
            // A number counts passes: 3 gives 0, 1 and 2, 2.7 gives two passes, and a negative one
            // none.
            const int count = static_cast<int>(items.is_array() ? items.size() : std::max(toNumber(items), 0.0));
            Scope scope = outer.inner();
            for (int i = 0; i < count; ++i) {
                scope.set(name, items.is_array() ? items[i] : Value(i));
                // The index goes by the loop's name: `as card` also sets card_i, from 0.
                scope.set(name + "_i", i);
                body(scope, output);
            }
        };
    }

    Piece readPartial(std::string_view tag) {
        readToken(tag, "");
        // The name may hold tags with spaces of their own: in "card-{{rank + 1}} size=2" it ends
        // before " size".
        const size_t length = std::min(lengthBefore(tag, " "), lengthBefore(tag, "\n"));
        return [name = Template(tag.substr(0, length), file_, line_), arguments = readBindings(tag.substr(length))](
                   Scope& outer, std::string& output) {
            Scope scope = outer.inner();
            // Far deeper than any drawing goes; a drawing that includes itself would otherwise end in a crash.
            if (scope.depth() > kDeepestNesting)
                throw std::invalid_argument("drawings that include each other without end");
            // Evaluated in the outer scope, so size=size passes on the caller's value and no
            // argument sees another.
            for (const auto& [argument, value] : arguments) scope.set(argument, value(outer));
            // The drawing is looked up only when the piece runs, so parsing one that includes
            // itself comes to an end.
            output += outer.sources().drawing(name.expand(outer)).expand(scope);
        };
    }

    std::string_view text_;
    std::string file_;
    int line_;
    std::string_view closer_;
};

}  // namespace

Template::Template(std::string_view text, const std::string& file, int firstLine)
    : body_(Parser(text, file, firstLine).readBlock({""})) {}

std::string Template::expand(const Scope& scope) const {
    std::string output;
    // What the template sets goes in here, since the caller's scope is const.
    Scope inner = scope.inner();
    body_(inner, output);
    return output;
}

Value expandValue(const Value& value, const Scope& scope, const std::string& file, int line) {
    if (value.is_structured()) {
        Value expanded = value;
        // Visits the values of an object; its keys stay as they are.
        for (Value& item : expanded) item = expandValue(item, scope, file, line);
        return expanded;
    }
    if (!value.is_string()) return value;
    const std::string_view text = value.get_ref<const std::string&>();
    if (text.find("{{") == std::string_view::npos) return value;
    // One tag only if the first "}}" is also the end: in "{{a}}{{b}}" it stands at 3, not at 8, so
    // the result is joined as text.
    if (text.starts_with("{{") && text.find("}}") == text.size() - 2) {
        return at(file, line, [&] { return wholeExpression(text.substr(2, text.size() - 4))(scope); });
    }
    return Template(text, file, line).expand(scope);
}

}  // namespace bake
