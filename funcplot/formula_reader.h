#pragma once

#include <string_view>
#include <variant>

#include "funcplot/formula.h"
#include "funcplot/formula_program.h"

namespace funcplot {

// How deep brackets, bars, function calls, signs, roots and powers may nest inside one another.
inline constexpr int kMaxFormulaNesting = 60;

// Whether the parts of a formula without x are computed as it is read, which funcplot does, or
// kept as steps, so that an extended-precision run of the program computes them extended too.
enum class ConstantParts { kFolded, kKept };

// Reads a formula of x (or, without x, a formula of numbers alone) into a program, or gives the
// first place where it fails and why.
std::variant<FormulaProgram, FormulaError> ReadFormula(
    std::string_view text, bool hasX, ConstantParts constants = ConstantParts::kFolded);

}  // namespace funcplot
