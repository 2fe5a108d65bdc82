// The program's version, as the project's build declares it ("1.08").
#pragma once

const char* ProgramVersion();
