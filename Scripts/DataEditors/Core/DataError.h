#pragma once
#include <stdexcept>

// A data error raised to the caller: a table that cannot be read, a record that breaks its
// type's rules, a formula that gives no number.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
