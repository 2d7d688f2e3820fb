/*
 * Compiles formula text into postfix steps by recursive descent. The text is split into tokens,
 * then sums read products, products read factors and factors read primaries, which come back to
 * sums for brackets, bars and function arguments. Operands are emitted before their operator, and
 * constants are folded on the way if asked. Factors also report through a Shape how their text
 * ended, so that an ambiguous product without a star can be refused. Failure travels up as false
 * while the error waits in the Reader, so a caller must return as soon as a call gives false.
 */
#include "funcplot/formula_reader.h"

#include <array>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "funcplot/formula_tokens.h"

namespace funcplot {

namespace {

struct FunctionName {
  std::string_view name;
  FormulaOp op;
  bool severalArguments;  // min, max, sum and avg take one or more
};

// Both stand in the table as ordinary operations. A sum is emitted as it is, but kAverage is only
// a marker that Name() tests for and replaces, which works because no other entry uses kNumber.
constexpr FormulaOp kSum = FormulaOp::kAdd;
constexpr FormulaOp kAverage = FormulaOp::kNumber;  // the sum divided by the count

// Names match exactly, case included; ln and log both give the natural logarithm.
constexpr std::array<FunctionName, 27> kFunctions = {{
    {"sin", FormulaOp::kSin, false},
    {"cos", FormulaOp::kCos, false},
    {"tan", FormulaOp::kTan, false},
    {"asin", FormulaOp::kAsin, false},
    {"acos", FormulaOp::kAcos, false},
    {"atan", FormulaOp::kAtan, false},
    {"sinh", FormulaOp::kSinh, false},
    {"cosh", FormulaOp::kCosh, false},
    {"tanh", FormulaOp::kTanh, false},
    {"asinh", FormulaOp::kAsinh, false},
    {"acosh", FormulaOp::kAcosh, false},
    {"atanh", FormulaOp::kAtanh, false},
    {"exp", FormulaOp::kExp, false},
    {"ln", FormulaOp::kLn, false},
    {"log", FormulaOp::kLn, false},
    {"log2", FormulaOp::kLog2, false},
    {"log10", FormulaOp::kLog10, false},
    {"sqrt", FormulaOp::kSqrt, false},
    {"abs", FormulaOp::kAbs, false},
    {"sign", FormulaOp::kSign, false},
    {"rint", FormulaOp::kRint, false},
    {"min", FormulaOp::kMin, true},
    {"max", FormulaOp::kMax, true},
    {"sum", kSum, true},
    {"avg", kAverage, true},
}};

std::optional<FunctionName> FindFunction(std::string_view name) {
  for (const FunctionName& function : kFunctions) {
    // The array is declared longer than its list, so the slots left over have empty names; the
    // second test keeps an empty name from matching one of them.
    if (function.name == name && !function.name.empty()) return function;
  }
  return std::nullopt;
}

std::optional<double> FindConstant(std::string_view name) {
  if (name == "pi") return std::numbers::pi;
  if (name == "e") return std::numbers::e;
  return std::nullopt;
}

// Where a factor's last operator reaches: after `e^2` or `√2` a product without a star could
// belong inside (e^(2x), √(2x)) or outside ((e^2)x, √2·x), so it is refused.
enum class Reach { kClosed, kPower, kRoot };

// How the text of the factor just read ended, which the emitted steps no longer show.
struct Shape {
  Reach reach = Reach::kClosed;
  bool group = false;  // a bracket, a bar pair or a function call, with nothing after it
};

// Good for one Read(), which moves the program out. The token list is held by reference and must
// outlive the Reader. It must end with kEnd: Peek() checks no bounds, and reading stops there
// because no method takes that token.
class Reader {
 public:
  Reader(const std::vector<FormulaToken>& tokens, bool hasX, ConstantParts constants)
      : tokens_(tokens), hasX_(hasX), fold_(constants == ConstantParts::kFolded) {}

  std::variant<FormulaProgram, FormulaError> Read() {
    if (Peek().kind == TokenKind::kEnd) return FormulaError{0, "the formula is empty"};
    if (Sum() && Peek().kind != TokenKind::kEnd) Unexpected(Peek());
    // The nesting limit alone does not bound the stack: each level of sum(x,1+2*sum(x,1+2*...
    // leaves x, 1 and 2 waiting, so 43 levels already hold 129 values, more than the 128 allowed.
    if (!error_ && StackNeed(program_.steps) > kFormulaStackSize) TooDeep(Peek());
    if (error_) return *error_;
    return std::move(program_);
  }

 private:
  const FormulaToken& Peek() const { return tokens_[at_]; }
  const FormulaToken& Take() { return tokens_[at_++]; }
  bool Next(TokenKind kind) const { return Peek().kind == kind; }

  bool Fail(std::int32_t column, std::string reason) {
    // The first failure stays, whatever is reported later. Returning false lets a caller report
    // and give up in one statement.
    if (!error_) error_ = FormulaError{column, std::move(reason)};
    return false;
  }

  bool TooDeep(const FormulaToken& token) {
    return Fail(token.column,
                "the formula nests brackets, functions, signs, roots and powers "
                "more than " +
                    std::to_string(kMaxFormulaNesting) + " deep");
  }

  // A token where the formula cannot go on.
  bool Unexpected(const FormulaToken& token) {
    switch (token.kind) {
      case TokenKind::kEnd:
        return Fail(token.column, "the formula ends too early");
      case TokenKind::kComma:
        return Fail(token.column, "a comma outside a function's brackets");
      case TokenKind::kNumber:
        return Fail(token.column, "unexpected number " + QuoteText(token.text) +
                                      " (in a product the number comes first: 2x, not x2)");
      case TokenKind::kPlus:
      case TokenKind::kMinus:
      case TokenKind::kTimes:
      case TokenKind::kDivide:
      case TokenKind::kCaret:
      case TokenKind::kSuperscript:
        return Fail(token.column, "unexpected operator " + QuoteText(token.text));
      default:
        return Fail(token.column, "unexpected " + QuoteText(token.text));
    }
  }

  // Appends a step, computing it at once when its operands are numbers.
  void Emit(FormulaOp op, double number = 0) {
    auto& steps = program_.steps;
    const auto numberAt = [&](std::size_t back) {
      // Counts back from the end, 1 being the last step; the size test comes first so that the
      // index cannot wrap round.
      return steps.size() >= back && steps[steps.size() - back].op == FormulaOp::kNumber;
    };
    if (!fold_) {
      steps.push_back({op, number});
    } else if (IsBinary(op) && numberAt(1) && numberAt(2)) {
      // In postfix order two numbers at the end are the operator's whole operands. So 2*pi*x folds
      // 2 and pi before x is read, while x+1+2 keeps both additions, since an addition stands
      // before the 2.
      const double b = steps.back().number;
      steps.pop_back();
      steps.back().number = ApplyStep(op, steps.back().number, b);
    } else if (IsUnary(op) && numberAt(1)) {
      steps.back().number = ApplyStep(op, steps.back().number, 0);
    } else {
      steps.push_back({op, number});
    }
  }

  // Squares, cubes and fourth powers multiply, which gives the same value in every build.
  void EmitPower() {
    auto& steps = program_.steps;
    const double exponent = steps.back().number;
    // The range is tested before the cast, so the conversion to int cannot overflow. Exponents
    // such as 0.5, 5 or -1 go to kPower.
    if (steps.back().op == FormulaOp::kNumber && exponent >= 2 && exponent <= 4 &&
        exponent == static_cast<int>(exponent)) {
      // The exponent must go first, so that a constant base is the last step again and Emit() can
      // fold it: with folding, 3^2 leaves just the number 9.
      steps.pop_back();
      constexpr FormulaOp kByExponent[] = {FormulaOp::kSquare, FormulaOp::kCube,
                                           FormulaOp::kFourth};
      Emit(kByExponent[static_cast<int>(exponent) - 2]);
    } else {
      Emit(FormulaOp::kPower);
    }
  }

  bool StartsImpliedFactor(const FormulaToken& token) const {
    switch (token.kind) {
      case TokenKind::kName:
      case TokenKind::kPi:
      case TokenKind::kOpen:
      case TokenKind::kRoot:
        return true;
      case TokenKind::kBar:
        // A bar closes a pair when the innermost open mark is a bar, and otherwise opens one. In
        // (x|x|) the bracket is innermost at the first bar, which opens, and that bar is innermost
        // at the second, which closes.
        return open_.empty() || open_.back() != TokenKind::kBar;
      default:
        return false;
    }
  }

  // terms joined by + and -
  bool Sum() {
    if (!Product()) return false;
    while (Next(TokenKind::kPlus) || Next(TokenKind::kMinus)) {
      const bool plus = Take().kind == TokenKind::kPlus;
      if (!Product()) return false;
      // Emitting after each right-hand term groups to the left: 5-3-1 is (5-3)-1, which is 1.
      Emit(plus ? FormulaOp::kAdd : FormulaOp::kSubtract);
    }
    return true;
  }

  // factors joined by *, / or nothing: 2x, 3(x+1), x sin(x)
  bool Product() {
    Shape last;
    if (!Factor(true, last)) return false;
    bool divided = false;
    for (;;) {
      // Refers into the token list, which does not change, so it still names the operator after
      // Factor() has moved on.
      const FormulaToken& token = Peek();
      if (token.kind == TokenKind::kTimes || token.kind == TokenKind::kDivide) {
        Take();
        if (!Factor(true, last)) return false;
        // A later star clears the mark, so 1/2*x(x+1) is accepted and means ((1/2)*x)*(x+1).
        divided = token.kind == TokenKind::kDivide;
        Emit(divided ? FormulaOp::kDivide : FormulaOp::kMultiply);
      } else if (StartsImpliedFactor(token)) {
        if (divided) {
          return Fail(token.column,
                      "a product after a division needs its '*' or brackets: "
                      "1/(2x) or (1/2)x, not 1/2x");
        }
        if (last.reach == Reach::kPower) {
          return Fail(token.column,
                      "a product after a power needs its '*' or brackets: "
                      "e^(2x) or (e^2)x, not e^2x");
        }
        if (last.reach == Reach::kRoot) {
          return Fail(token.column,
                      "a product after a root needs its '*' or brackets: "
                      "\u221A(2x) or \u221A(2)x, not \u221A2x");
        }
        if (!Factor(false, last)) return false;
        Emit(FormulaOp::kMultiply);
      } else if (token.kind == TokenKind::kNumber) {
        return Unexpected(token);
      } else {
        return true;
      }
    }
  }

  // a power, perhaps after signs and roots: -x^2 is -(x^2), √x^2 is √(x^2)
  bool Factor(bool signs, Shape& shape) {
    // All nesting recurses through this method, so one counter bounds the call depth. Inside 59
    // brackets x is the 60th factor and is read; inside 60 it is the 61st and fails.
    if (depth_ == kMaxFormulaNesting) return TooDeep(Peek());
    ++depth_;
    const bool read = FactorInside(signs, shape);
    --depth_;
    return read;
  }

  bool FactorInside(bool signs, Shape& shape) {
    const TokenKind kind = Peek().kind;
    if ((signs && (kind == TokenKind::kPlus || kind == TokenKind::kMinus)) ||
        kind == TokenKind::kRoot) {
      Take();
      Shape operand;
      if (!Factor(true, operand)) return false;
      if (kind == TokenKind::kMinus) Emit(FormulaOp::kNegate);
      if (kind == TokenKind::kRoot) Emit(FormulaOp::kSqrt);
      // A sign passes on its operand's reach, so -e^2x is refused just as e^2x is. A root is
      // closed only over a bare group: √(2)x is read, but √(2)^2x is refused because the power
      // makes the operand more than its bracket.
      shape.group = false;
      shape.reach = kind != TokenKind::kRoot ? operand.reach
                    : operand.group          ? Reach::kClosed
                                             : Reach::kRoot;
      return true;
    }
    if (!Primary(shape)) return false;
    if (Next(TokenKind::kSuperscript)) {
      Emit(FormulaOp::kNumber, Take().value);
      EmitPower();
      // A superscript shows where it ends, so x²(x+1) needs no star. The group mark goes as well,
      // since the factor is now more than its bracket.
      shape = {};
    }
    if (Next(TokenKind::kCaret)) {
      Take();
      Shape exponent;
      if (!Factor(true, exponent)) return false;  // 2^3^2 is 2^(3^2)
      // With folding, 2^3^2 comes here twice: the inner call squares 3 to 9, then the outer one
      // has exponent 9, takes kPower and gives 512.
      EmitPower();
      shape = {exponent.group ? Reach::kClosed : Reach::kPower, false};
    }
    return true;
  }

  // a number, x, a constant, a function call, a bracket or a bar pair
  bool Primary(Shape& shape) {
    const FormulaToken& token = Peek();
    // Product() reuses one Shape for all its factors, so marks from the previous one must be
    // cleared.
    shape = {};
    switch (token.kind) {
      case TokenKind::kNumber:
        Emit(FormulaOp::kNumber, Take().value);
        return true;
      case TokenKind::kPi:
        Take();
        Emit(FormulaOp::kNumber, std::numbers::pi);
        return true;
      case TokenKind::kName:
        return Name(shape);
      case TokenKind::kOpen:
      case TokenKind::kBar: {
        const TokenKind opening = Take().kind;
        // Stays listed until its partner is taken, because StartsImpliedFactor() looks at the
        // innermost mark to tell a closing bar from an opening one.
        open_.push_back(opening);
        if (!Sum()) return false;
        const bool bar = opening == TokenKind::kBar;
        if (!Next(bar ? TokenKind::kBar : TokenKind::kClose)) return Closing(bar ? "'|'" : "')'");
        Take();
        open_.pop_back();
        if (bar) Emit(FormulaOp::kAbs);
        shape.group = true;
        return true;
      }
      default:
        return Unexpected(token);
    }
  }

  // What stands where a closing bracket or bar should.
  bool Closing(const std::string& closing) {
    const FormulaToken& token = Peek();
    // A ')' can also show that a bar was left open, as in (|x)|, where the bracket arrives before
    // the second bar.
    if (token.kind == TokenKind::kEnd || token.kind == TokenKind::kClose) {
      return Fail(token.column, "missing " + closing);
    }
    return Unexpected(token);
  }

  bool Name(Shape& shape) {
    const FormulaToken& name = Take();
    // x and the constants return before a bracket is looked for, so x(x+1) is a product and not a
    // call. When hasX_ is false, x falls through and ends as an unknown name.
    if (name.text == "x" && hasX_) {
      Emit(FormulaOp::kX);
      return true;
    }
    if (const auto constant = FindConstant(name.text)) {
      Emit(FormulaOp::kNumber, *constant);
      return true;
    }
    const auto function = FindFunction(name.text);
    if (!function) {
      if (Next(TokenKind::kOpen))
        return Fail(name.column, "unknown function " + QuoteText(name.text));
      return Fail(name.column,
                  "unknown name " + QuoteText(name.text) + (hasX_ ? " (the variable is x)" : ""));
    }
    if (!Next(TokenKind::kOpen)) {
      return Fail(name.column, "the function " + QuoteText(name.text) +
                                   " needs its argument in brackets, as in " +
                                   std::string(name.text) + "(x)");
    }
    Take();
    if (Next(TokenKind::kClose)) {
      return Fail(Peek().column, "too few arguments for " + QuoteText(name.text));
    }
    open_.push_back(TokenKind::kOpen);
    int arguments = 0;
    for (;;) {
      if (!Sum()) return false;
      // Combining after each argument from the second on keeps one running value on the stack
      // however long the list is. A single argument to min, max or sum is its own result and adds
      // no step.
      if (++arguments > 1) Emit(function->op == kAverage ? kSum : function->op);
      if (!Next(TokenKind::kComma)) break;
      if (!function->severalArguments) {
        return Fail(Peek().column, "too many arguments for " + QuoteText(name.text));
      }
      Take();
    }
    if (!Next(TokenKind::kClose)) return Closing("')'");
    Take();
    open_.pop_back();
    if (function->op == kAverage) {
      // The count is known only now, so avg(1, 2, 6) becomes the sum 9 divided by 3.
      Emit(FormulaOp::kNumber, arguments);
      Emit(FormulaOp::kDivide);
    } else if (!function->severalArguments) {
      Emit(function->op);
    }
    shape.group = true;
    return true;
  }

  const std::vector<FormulaToken>& tokens_;
  const bool hasX_;
  const bool fold_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::vector<TokenKind> open_;  // the brackets and bars open around the token read
  FormulaProgram program_;
  std::optional<FormulaError> error_;
};

}  // namespace

std::variant<FormulaProgram, FormulaError> ReadFormula(std::string_view text, bool hasX,
                                                       ConstantParts constants) {
  // Keeps the tokens alive until Read() returns, as the Reader only refers to them.
  auto tokens = Tokenize(text);
  if (auto* error = std::get_if<FormulaError>(&tokens)) return *error;
  return Reader(std::get<std::vector<FormulaToken>>(tokens), hasX, constants).Read();
}

}  // namespace funcplot
