// Names and prints parameterised test rows by their `name` field, so that a failure and the
// CTest listing name the case rather than dumping the row's bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace conversion_tests {

template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

template <class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace conversion_tests
