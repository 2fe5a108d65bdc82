/*
 * Keeps the drawing calls as a list of operations in call order, each stamped with the sheet it
 * was made on. The setters for font, colour and line also update the current state, and TextOut
 * and LineTo copy that state into their own operation, so a test can judge one entry without
 * replaying the earlier ones. Measuring a text uses the font height alone and adds nothing to the
 * list.
 */
#include "tests/support/recording_canvas.h"

#include <cmath>

// Counts a byte unless its top two bits are 10, so "ä" (C3 A4) gives 1. Malformed text is not
// detected.
int CodePointCount(const std::string& text)
{
    int count = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80)  // continuation bytes belong to the code point before
            ++count;
    return count;
}

namespace {

CanvasOp MakeOp(CanvasOpKind kind, int page, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0)
{
    CanvasOp op;
    op.Kind = kind;
    op.Page = page;
    op.X1 = x1;
    op.Y1 = y1;
    op.X2 = x2;
    op.Y2 = y2;
    return op;
}

} // namespace

RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight)
    : pageWidth_(pageWidth), pageHeight_(pageHeight)
{
}

// The text colour goes back to black here, so a colour has to be set after the font to have an
// effect.
void RecordingCanvas::SetFont(const std::string& family, bool bold, bool fixedPitch, int height)
{
    fontHeight_ = height;
    textColour_ = BlackInk;
    CanvasOp op = MakeOp(CanvasOpKind::SetFont, page_);
    op.Text = family;
    op.Bold = bold;
    op.FixedPitch = fixedPitch;
    op.Height = height;
    ops_.push_back(op);
}

void RecordingCanvas::SetBrushClear() { ops_.push_back(MakeOp(CanvasOpKind::SetBrushClear, page_)); }

void RecordingCanvas::SetPenBlack()
{
    lineWidth_ = 1;
    dash_ = LineDash::Solid;
    lineColour_ = BlackInk;
    ops_.push_back(MakeOp(CanvasOpKind::SetPenBlack, page_));
}

void RecordingCanvas::SetTextColour(InkColour colour)
{
    textColour_ = colour;
    CanvasOp op = MakeOp(CanvasOpKind::SetTextColour, page_);
    op.Colour = colour;
    ops_.push_back(op);
}

void RecordingCanvas::SetLine(double width, LineDash dash, InkColour colour)
{
    lineWidth_ = width;
    dash_ = dash;
    lineColour_ = colour;
    CanvasOp op = MakeOp(CanvasOpKind::SetLine, page_);
    op.LineWidth = width;
    op.Dash = dash;
    op.Colour = colour;
    ops_.push_back(op);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    CanvasOp op = MakeOp(CanvasOpKind::TextOut, page_, x, y);
    op.Text = text;
    op.Height = fontHeight_;
    op.Colour = textColour_;
    ops_.push_back(op);
}

// Rounds once for the whole text: three characters at height 32 are 57.6 and give 58, where three
// rounded widths of 19 would give 57. Before the first SetFont the width is 0.
int RecordingCanvas::TextWidth(const std::string& text)
{
    return static_cast<int>(std::lround(CodePointCount(text) * 0.6 * fontHeight_));
}

int RecordingCanvas::TextHeight(const std::string&) { return fontHeight_; }

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    ops_.push_back(MakeOp(CanvasOpKind::Rectangle, page_, x1, y1, x2, y2));
}

void RecordingCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
    ops_.push_back(MakeOp(CanvasOpKind::MoveTo, page_, x, y));
}

// The pen ends at (x, y), so successive calls draw a connected line.
void RecordingCanvas::LineTo(int x, int y)
{
    CanvasOp op = MakeOp(CanvasOpKind::LineTo, page_, penX_, penY_, x, y);
    op.LineWidth = lineWidth_;
    op.Dash = dash_;
    op.Colour = lineColour_;
    ops_.push_back(op);
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::SetClip(int x1, int y1, int x2, int y2)
{
    ops_.push_back(MakeOp(CanvasOpKind::SetClip, page_, x1, y1, x2, y2));
}

void RecordingCanvas::ClearClip() { ops_.push_back(MakeOp(CanvasOpKind::ClearClip, page_)); }

// Recorded before the count goes up, so the operation carries the sheet it ends.
void RecordingCanvas::NewPage()
{
    ops_.push_back(MakeOp(CanvasOpKind::NewPage, page_));
    ++page_;
}

void RecordingCanvas::EndJob() { ops_.push_back(MakeOp(CanvasOpKind::EndJob, page_)); }

std::vector<CanvasOp> RecordingCanvas::OpsOf(CanvasOpKind kind) const
{
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : ops_)
        if (op.Kind == kind)
            found.push_back(op);
    return found;
}

// The pointer leads into the list itself and holds only until the next operation is recorded,
// which may move the list.
const CanvasOp* RecordingCanvas::FindText(const std::string& text) const
{
    for (const CanvasOp& op : ops_)
        if (op.Kind == CanvasOpKind::TextOut && op.Text == text)
            return &op;
    return nullptr;
}
