/*
 * Checks that a picture is encoded as PNG, and that an exception from the receiver of the bytes
 * comes out as one kind of error with the file's name in it.
 */
#include "bake/Canvas.h"

#include <gmock/gmock.h>

#include <new>
#include <stdexcept>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(CanvasTest, AFailureToWriteThePictureIsAnErrorThatNamesItsFile) {
    Canvas canvas(40, 20, 2);
    canvas.drawSvg(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="40" height="20" fill="#e9c46a"/></svg>)", 0,
                   0, 40, 20);
    // The first byte of a PNG is not a letter; its name follows in the next three.
    EXPECT_EQ(canvas.toPng("box@2x.png").substr(1, 3), "PNG");

    // Out of memory, or a full disk, halfway: the encoder is let go, and the error says where and what.
    struct Fault {
        std::exception_ptr thrown;
        const char* message;
    };
    // Only the second of these is a runtime_error already, and the number has no text of its own,
    // so a general message stands in.
    for (const auto& [thrown, message] : {Fault{std::make_exception_ptr(std::bad_alloc()), "bad_alloc"},
                                          Fault{std::make_exception_ptr(std::runtime_error("disk full")), "disk full"},
                                          Fault{std::make_exception_ptr(42), "could not be written"}}) {
        int calls = 0;
        try {
            canvas.writePng("box@2x.png", [&](std::string_view) {
                // The first piece is accepted, so the fault comes when part of the picture has
                // been written.
                if (++calls == 2) std::rethrow_exception(thrown);
            });
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("box@2x.png"), HasSubstr(message)));
        }
        EXPECT_EQ(calls, 2) << "nothing more is written after the fault";
    }
}

}  // namespace
}  // namespace bake
