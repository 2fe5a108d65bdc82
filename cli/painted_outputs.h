// The outputs of `export` that need fonts and a painter: the drawing as the
// drawing window lays it out and saves it, and the printouts as PDF. The
// command line computes what goes on them; these writers, given by the
// program (cli_painting), only put it into files. Each writes one file and
// returns false when it cannot.
#pragma once

#include <functional>
#include <string>

#include "cli/command_line.h"
#include "hour_angles/dial_geometry.h"
#include "printing/canvas.h"

enum class DrawingFormat { Pdf, Svg, Dxf };

struct PaintedWriters {
    // The drawing window's sheet of the drawing, saved as its buttons save it.
    std::function<bool(const DialDrawing& drawing, DrawingFormat format, const std::string& file)> Drawing;
    // The drawing window's sheet of the gnomon to cut, saved as its menu
    // "Gnomon to cut" saves it.
    std::function<bool(const DialDrawing& drawing, DrawingFormat format, const std::string& file)> Gnomon;
    // A printout drawn by `draw` on a PDF printer with this paper, as the
    // print commands print it; the job is ended after `draw`.
    std::function<bool(const std::function<void(PrintCanvas&)>& draw, Paper paper, const std::string& file)> Printout;
};
