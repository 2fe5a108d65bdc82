// CSV as the program writes it: UTF-8, fields separated by commas, lines
// ended by CR LF; a field holding a comma, a quote or a line break is quoted.
#pragma once

#include <string>
#include <vector>

std::string CsvField(const std::string& field);
std::string CsvLine(const std::vector<std::string>& fields);
