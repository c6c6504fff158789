/*
 * Expands small templates against a folder of sample parts, JSON and CSV, and compares the text or
 * the error message that results. Each test is a table of pairs run through expand(), which turns
 * a SourceError into its message, so values and faults are checked in the same way. The fixture's
 * constructor writes the sample files that the cases refer to.
 */
#include "tools/bake/BakeTest.h"

namespace bake {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

class TemplateTest : public BakeTest {
protected:
    TemplateTest() {
        content.write("art/parts/dot.svg", "({{x}},{{w}})");
        // The fault stands on the second line, so a message that gave the line of the including
        // text, which is 1, would be noticed.
        content.write("art/parts/faulty.svg", "fine\n{{nobody}}");
        content.write("art/parts/mirror.svg", "\n{{> parts/mirror}}");
        content.write("art/cast.json", R"({"7": {"hair": "bun"}})");
        // As a spreadsheet saves it.
        content.write("tables/people.csv", "\xEF\xBB\xBFid,name\r\n7,\"關羽, 雲長\"\r\n");
    }

    /// What the text expands to, or else its error.
    std::string expand(const std::string& text) {
        // The width goes into a scope inside the globals, so each call starts with w at 40
        // whatever an earlier text did.
        Scope scope = sources_.globals().inner();
        scope.set("w", 40);
        try {
            // Reading and expanding both happen inside the try, so a text that cannot be parsed
            // and one that fails while running both return their message.
            return Template(text, "a.svg").expand(scope);
        } catch (const SourceError& error) {
            return error.what();
        }
    }

private:
    // Members are built before the constructor's body runs, so the files do not exist yet at this
    // point; they have to be looked up later, when a text asks for them.
    Sources sources_{content.path()};
};

TEST_F(TemplateTest, ExpressionsGiveTheirValues) {
    // With w at 40 the first case is 2 + 3 * -40 / 8 = 2 - 15 = -13. Results are rounded to three
    // decimals, and -0.0001 must come out as 0 without a sign.
    for (const auto& [expression, value] : Cases{
             {"2 + 3 * -w / 8", "-13"},
             {"(10 - 4 - 3) % 2", "1"},
             {"2 / 3", "0.667"},
             {"-0.0001", "0"},
             {"'n' + 1 + 2", "n12"},
             {"w <= 40 && !(w < 40) ? 'yes' : 'no'", "yes"},
             {"w > 50 ? 1 : w == 40 ? 2 : 3", "2"},
             {"nobody ?? 0 ?? 5", "0"},
             {"'' || 0 || 5", "5"},
             {"nobody && nobody / 2", "false"},
             {"[4, 5][1] + ([4][1] ?? 10)", "15"},
             {"min(3, 1, 2) + sin(30)", "1.5"},
             {"char('桃花旗', len('桃花旗') - 1) + pad(7, 3)", "旗007"},
             {"mix('#000', '#ff0080', 0.5) + darken(gold, 0)", "#800040#e9c46a"},
             {"rand(1, 2) == rand(1, 2) && rand(1, 2) != rand(2, 1)", "true"},
             {"data('cast.json')[7].hair", "bun"},
             {"row('people', 7).name + row('people', 7).id", "關羽, 雲長7"},
         }) {
        EXPECT_EQ(expand(std::string("{{") + expression + "}}"), value) << expression;
    }
}

TEST_F(TemplateTest, BlocksNestAndKeepTheirNamesToThemselves) {
    // Names in one let are bound in turn: w becomes 40 / 2 = 20, then r is 20 / 2 = 10, and after
    // the block w is 40 again.
    for (const auto& [text, expanded] : Cases{
             {"{{#each 3 as k}}{{#if k == 1}}-{{else}}{{k}}{{/if}}{{/each}}", "0-2"},
             {"{{#each ['a', 'b'] as v}}{{v_i}}{{v}}{{/each}}{{#each 0 as k}}!{{/each}}", "0a1b"},
             {"{{#if w}}{{let w=w/2 r=w/2}}{{r}} {{/if}}{{w}}", "10 40"},
             // A name holds a value, never the text of its expression: pasted, these would read w-w-30*2 and w+1+1.
             {"{{let a=w-30 s='w+1'}}{{w-a*2}} {{s+1}}", "20 w+11"},
             {"a{{! unseen }}b", "ab"},
             {"{{> parts/{{'dot'}} x=w+1}}{{x ?? '.'}}", "(41,40)."},
         }) {
        EXPECT_EQ(expand(text), expanded) << text;
    }
}

TEST_F(TemplateTest, AFaultNamesItsFileAndLine) {
    for (const auto& [text, error] : Cases{
             {"\n\n{{nobody}}", "a.svg:3: nobody has no value"},
             {"{{#each 2 as k}}\n{{'a' * k}}{{/each}}", "a.svg:2: \"a\" is not a number"},
             {"\n{{w / 0}}", "a.svg:2: a number is infinite or undefined"},
             {"{{1 +}}", "a.svg:1: expected a value"},
             {"{{1 2}}", "a.svg:1: cannot read '2'"},
             {"\n{{twirl(1)}}", "a.svg:2: there is no function twirl"},
             {"\n{{w", "a.svg:2: a tag is not closed"},
             {"{{#if w}}\n{{/each}}", "a.svg:2: blocks do not match at '/each'"},
             {"\n{{> parts/absent}}", "a.svg:2: there is no file art/parts/absent.svg"},
             {"{{> parts/faulty}}", "art/parts/faulty.svg:2: nobody has no value"},
             {"{{> parts/mirror}}", "art/parts/mirror.svg:2: drawings that include each other without end"},
         }) {
        EXPECT_EQ(expand(text), error);
    }
}

}  // namespace
}  // namespace bake
