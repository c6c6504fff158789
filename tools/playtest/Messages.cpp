/*
 * Lets a script write protobuf messages as text and match them loosely, leaving parsing and
 * comparison to protobuf.
 */
#include "playtest/Messages.h"

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include "playtest/Failure.h"

namespace playtest {

namespace pb = google::protobuf;

namespace {

struct FirstComplaint : pb::io::ErrorCollector {
    void AddError(int, pb::io::ColumnNumber, const std::string& message) override {
        // Later errors often only follow from the first, so that one is kept.
        if (text.empty()) text = message;
    }

    std::string text;
};

}  // namespace

std::unique_ptr<pb::Message> parseFields(const pb::Message& prototype, std::string_view fields) {
    std::unique_ptr<pb::Message> message(prototype.New());
    FirstComplaint complaint;
    pb::TextFormat::Parser parser;
    parser.RecordErrorsTo(&complaint);
    if (!parser.ParseFromString(std::string(fields), message.get())) throw Failure("{}", complaint.text);
    return message;
}

bool hasFields(const pb::Message& actual, const pb::Message& wanted) {
    pb::util::MessageDifferencer differencer;
    differencer.set_scope(pb::util::MessageDifferencer::PARTIAL);
    // The order of arguments matters: partial scope compares only the fields set in the first
    // message, so extra fields in `actual` are ignored.
    return differencer.Compare(wanted, actual);
}

}  // namespace playtest
