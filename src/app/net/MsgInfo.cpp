/*
 * Walks a message's fields by protobuf reflection and sets each singular one to its own default,
 * which marks it as present.
 */
#include "app/net/MsgInfo.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <stdexcept>

namespace game {

void fillTemplate(google::protobuf::Message& message) {
    using Field = google::protobuf::FieldDescriptor;
    const auto* type = message.GetDescriptor();
    const auto* access = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const Field* field = type->field(i);
        // The singular setters below must not be called on a repeated field.
        if (field->is_repeated()) continue;
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32: access->SetInt32(&message, field, field->default_value_int32()); break;
            case Field::CPPTYPE_INT64: access->SetInt64(&message, field, field->default_value_int64()); break;
            case Field::CPPTYPE_STRING: access->SetString(&message, field, field->default_value_string()); break;
            // MutableMessage creates the nested message if it is absent. A type that contains
            // itself through singular fields would recurse without end.
            case Field::CPPTYPE_MESSAGE: fillTemplate(*access->MutableMessage(&message, field)); break;
            default: throw std::logic_error(field->full_name() + " is not an integer, a text or a message");
        }
    }
}

}  // namespace game
