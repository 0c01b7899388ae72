#pragma once

#include "engine/platform/files.h"
#include "foundation/records/record.h"

// Record graphs in the published format MS-NRBF. Both throw std::runtime_error.
namespace kb::Nrbf {

Bytes Write(ValueRef root);
// Builds nothing but the types that `root` leads to, and spends time and memory in proportion to the stream's size.
// Unknown members are skipped and missing ones keep their defaults.
void Read(std::span<const std::uint8_t> stream, ValueRef root);

}  // namespace kb::Nrbf
