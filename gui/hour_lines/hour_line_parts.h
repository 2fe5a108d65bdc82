// The hour-line page's parts of a dial document: the dial's inputs, the
// drawing window's options that the page keeps, and the inputs of the wall
// measurement window that the page opens.
#pragma once

#include "gui/shared/document_part.h"

class HourLinePage;
struct WindowState;

class HourLinesPart : public DocumentPart {
public:
    HourLinesPart(HourLinePage& page, WindowState& state) : page_(page), state_(state) {}

    const PartSchema& Schema() const override;
    QJsonObject Write() const override;
    void Reset() override;
    void Read(const QJsonObject& values) override;

private:
    void ReadChoices(const QJsonObject& values);

    HourLinePage& page_;
    WindowState& state_;
};

class DrawingOptionsPart : public DocumentPart {
public:
    explicit DrawingOptionsPart(HourLinePage& page) : page_(page) {}

    const PartSchema& Schema() const override;
    QJsonObject Write() const override;
    void Reset() override;
    void Read(const QJsonObject& values) override;

private:
    HourLinePage& page_;
};

// The window is made, hidden, only for a document whose measurement differs
// from the start; without a window the part holds the start values.
class WallMeasurementPart : public DocumentPart {
public:
    WallMeasurementPart(HourLinePage& page, const WindowState& state) : page_(page), state_(state) {}

    const PartSchema& Schema() const override;
    QJsonObject Write() const override;
    void Reset() override;
    void Read(const QJsonObject& values) override;

private:
    QJsonObject StartValues() const;

    HourLinePage& page_;
    const WindowState& state_;
};
