#pragma once

#include <cstddef>
#include <string>

#include "funcplot/funcplot_command_line.h"

// What a page needs of the slide show in progress: a link that opens it again and a sentence for
// screen readers.
namespace funcplot {

// The page address's query that starts funcplot with the request's formulas and ranges, as they
// were typed, at the slide shown (counting from 0): "funcplot&f=sin(x)/x&x=-2*pi:2*pi&slide=2".
std::string ShareQuery(const FuncPlotRequest& request, std::size_t shown);

// "Graph 3 of 6: y = sin(x)/x, x from -10 to 10, y fitted to the curve", or for the six graphs
// a description of the curve in place of its formula.
std::string StatusText(const FuncPlotRequest& request, std::size_t shown);

}  // namespace funcplot
