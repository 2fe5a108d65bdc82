// The reconstruction pages' parts of a dial document: the measured hour
// lines, which the two- and three-line pages share, the inputs of the
// method of equinoxes and the many-line page's lines.
#pragma once

#include "gui/shared/document_part.h"

class EquinoxPage;
class ManyLinesPage;
class ThreeLinePage;
class TwoLinePage;
struct WindowState;

class MeasuredLinesPart : public DocumentPart {
public:
    MeasuredLinesPart(TwoLinePage& twoLines, ThreeLinePage& threeLines, WindowState& state)
        : twoLines_(twoLines), threeLines_(threeLines), state_(state)
    {
    }

    const PartSchema& Schema() const override;
    QJsonObject Write() const override;
    void Reset() override;
    void Read(const QJsonObject& values) override;

private:
    TwoLinePage& twoLines_;
    ThreeLinePage& threeLines_;
    WindowState& state_;
};

class EquinoxInputsPart : public DocumentPart {
public:
    EquinoxInputsPart(EquinoxPage& page, WindowState& state) : page_(page), state_(state) {}

    const PartSchema& Schema() const override;
    QJsonObject Write() const override;
    void Reset() override;
    void Read(const QJsonObject& values) override;

private:
    EquinoxPage& page_;
    WindowState& state_;
};

class ManyLinesPart : public DocumentPart {
public:
    explicit ManyLinesPart(ManyLinesPage& page) : page_(page) {}

    const PartSchema& Schema() const override;
    QJsonObject Write() const override;
    void Reset() override;
    void Read(const QJsonObject& values) override;

private:
    ManyLinesPage& page_;
};
