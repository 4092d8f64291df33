#pragma once

#include <string>

#include "engine/json/json.h"
#include "main/driver/arguments.h"

namespace strivix {

/// "screen|match|save POINTER OP VALUE": something that should be true of one of the reports.
class Expectation {
public:
    explicit Expectation(Arguments& arguments);

    bool Holds() const;
    /// Whether the pointer leads to a value.
    bool Finds() const { return !Actual().IsNull(); }
    /// Fails the command, saying what was found instead.
    [[noreturn]] void Fail() const;

private:
    enum class Relation { Equal, Unequal, Less, AtMost, Greater, AtLeast, Contains, Lacks, Size };

    engine::Json Actual() const;

    engine::Json (*report_)();
    std::string pointer_;
    Relation relation_;
    engine::Json wanted_;
};

}  // namespace strivix
