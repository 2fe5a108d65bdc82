// Hour-line grids for the printout tests, filled as the hour-line page
// fills StrGrWinkel: group g holds the time in column 3g and the angle in
// column 3g + 1; with 10 minutes each hour takes two rows, the second
// carrying " " in column 0.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "printing/reports.h"

class FakeGrid {
public:
    // A table as the page computes it for hours start..end; interval index
    // 0..3 for 60, 30, 15 and 10 minutes. The angles are made up but take
    // the page's formats, "  -----  " for the hours the sun cannot reach.
    static FakeGrid HourTable(int startHour, int endHour, int intervalIndex)
    {
        static const int linesPerHour[] = {1, 2, 4, 6};
        const int lines = linesPerHour[intervalIndex];
        const int step = 60 / lines;
        FakeGrid grid;
        grid.Headings();
        for (int h = startHour; h <= endHour; ++h) {
            for (int j = 0; j < lines; ++j) {
                const double hourAngle = (h - 12 + j * step / 60.0) * 15;
                const std::string time =
                    std::to_string(h) + ":" + (j == 0 ? std::string("00") : std::to_string(j * step));
                const std::string angle = std::fabs(hourAngle) > 120
                                              ? "  -----  "
                                              : FormatFixed(9, 4, hourAngle * 0.731);
                int row, group;
                if (lines < 6) {
                    row = h - startHour + 1;
                    group = j;
                } else {
                    row = 2 * (h - startHour) + 1 + j / 4;
                    group = j < 4 ? j : j - 2;
                    if (j >= 4)
                        grid.Set(0, row, " ");
                }
                grid.Set(3 * group, row, time);
                grid.Set(3 * group + 1, row, angle);
            }
        }
        return grid;
    }

    // `rows` table rows with a time and an angle in the first group only.
    static FakeGrid Rows(int rows)
    {
        FakeGrid grid;
        grid.Headings();
        for (int r = 1; r <= rows; ++r) {
            grid.Set(0, r, "r" + std::to_string(r));
            grid.Set(1, r, "a" + std::to_string(r));
        }
        return grid;
    }

    // Before the first computation the grid holds no text at all.
    static FakeGrid Empty() { return FakeGrid(); }

    void Set(int col, int row, const std::string& text) { cells_[{col, row}] = text; }

    std::string operator()(int col, int row) const
    {
        const auto found = cells_.find({col, row});
        return found == cells_.end() ? std::string() : found->second;
    }

    GridCellReader Reader() const
    {
        return [this](int col, int row) { return (*this)(col, row); };
    }

private:
    void Headings()
    {
        for (int g = 0; g < 4; ++g) {
            Set(3 * g, 0, "Time [hh;mm]");
            Set(3 * g + 1, 0, " deg  [dd.dddd]");
        }
    }

    std::map<std::pair<int, int>, std::string> cells_;
};
