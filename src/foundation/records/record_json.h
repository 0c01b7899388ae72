#pragma once

#include "foundation/records/record.h"

// Records as JSON objects, by member name. An enumeration is its name or its number; a curve is [[time, value], ...].
// A member that the text lacks keeps its value. A mistake throws std::runtime_error that names the field.
namespace kb::RecordJson {

enum class UnknownMembers { Skip, Refuse };

void Read(std::string_view text, ValueRef into, UnknownMembers unknown = UnknownMembers::Skip);
// A packaged file, in which an unknown member is a mistake too; the message begins with the file's name.
void ReadAsset(std::string_view resource, ValueRef into);
// Indented.
std::string Write(ValueRef value);

template <class T>
T Parse(std::string_view text) {
    T record;
    Read(text, ValueRef::To(record));
    return record;
}

template <class T>
std::shared_ptr<T> LoadAsset(std::string_view resource) {
    auto record = std::make_shared<T>();
    ReadAsset(resource, ValueRef::To(*record));
    return record;
}

}  // namespace kb::RecordJson
