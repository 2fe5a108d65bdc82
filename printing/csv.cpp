/*
 * Builds CSV lines field by field, with CsvLine passing each value through CsvField for quoting.
 */
#include "printing/csv.h"

std::string CsvField(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote inside the field is written twice, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    bool first = true;
    for (const std::string& field : fields) {
        line += (first ? "" : ",") + CsvField(field);
        first = false;
    }
    return line + "\r\n";
}
