// Names and prints the rows of table tests by their `name` field, so that a failure and the
// CTest listing name the case rather than dumping the row's bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace shell::testing {

template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// Found for a row type in a namespace that says `using shell::testing::PrintTo;`.
template <class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace shell::testing
