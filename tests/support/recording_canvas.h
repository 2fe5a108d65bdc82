// A canvas that draws nothing and remembers every operation, so that tests
// can check each position of a report exactly.
//
// Its font model is a fixed-pitch face whose cell height is the em: a text
// is as high as the font and each character (UTF-8 code point) is 0.6 of
// the height wide, as with FreeMono, the face the printer back end uses.
#pragma once

#include <string>
#include <vector>

#include "printing/canvas.h"

enum class CanvasOpKind {
    SetFont, SetBrushClear, SetPenBlack, TextOut, Rectangle, MoveTo, LineTo, NewPage, EndJob, SetLine, SetTextColour,
    SetClip, ClearClip
};

struct CanvasOp {
    CanvasOpKind Kind = CanvasOpKind::TextOut;
    int Page = 0;     // 0 for the first sheet
    // TextOut, MoveTo: (X1, Y1). Rectangle, SetClip: both corners. LineTo:
    // from the current point (X1, Y1) to (X2, Y2).
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::string Text;  // TextOut: the text; SetFont: the family
    bool Bold = false, FixedPitch = false;
    int Height = 0;    // SetFont, and the font height in use at a TextOut
    // SetLine, and the line in use at a LineTo (SetPenBlack: 1, solid, black).
    double LineWidth = 1;
    LineDash Dash = LineDash::Solid;
    // SetLine and SetTextColour; the line's colour at a LineTo, the text's
    // at a TextOut (black from each SetFont on).
    InkColour Colour = BlackInk;
};

class RecordingCanvas : public PrintCanvas {
public:
    // The printable area of A4 with no margins unless told otherwise.
    explicit RecordingCanvas(int pageWidth = 2100, int pageHeight = 2970);

    void SetFont(const std::string& family, bool bold, bool fixedPitch, int height) override;
    void SetBrushClear() override;
    void SetPenBlack() override;
    void SetTextColour(InkColour colour) override;
    void SetLine(double width, LineDash dash, InkColour colour) override;
    using PrintCanvas::SetLine;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetClip(int x1, int y1, int x2, int y2) override;
    void ClearClip() override;
    void NewPage() override;
    void EndJob() override;
    int PageWidth() const override { return pageWidth_; }
    int PageHeight() const override { return pageHeight_; }

    const std::vector<CanvasOp>& Ops() const { return ops_; }
    // The operations of one kind, in drawing order.
    std::vector<CanvasOp> OpsOf(CanvasOpKind kind) const;
    // The first TextOut of exactly this text; nullptr when there is none.
    const CanvasOp* FindText(const std::string& text) const;

private:
    std::vector<CanvasOp> ops_;
    int pageWidth_, pageHeight_;
    int page_ = 0;
    int fontHeight_ = 0;
    int penX_ = 0, penY_ = 0;
    double lineWidth_ = 1;
    LineDash dash_ = LineDash::Solid;
    InkColour lineColour_ = BlackInk, textColour_ = BlackInk;
};

// Number of code points of a UTF-8 text.
int CodePointCount(const std::string& text);
