// Names and prints the rows of every table test of the project by their `name` field, so that
// a failure and the CTest listing name the case rather than dumping the row's bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kazcalc::testing {

template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// Found for a row type in a namespace that says `using kazcalc::testing::PrintTo;`.
template <class Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace kazcalc::testing
