// A dial document written from the session's inputs and read back into
// them, without any window: the parts and keys of documents/dial_parts.h.
#pragma once

#include <string>
#include <vector>

#include "documents/dial_document.h"
#include "session/session_inputs.h"

// Every part of the inputs as a document keeps them.
DialDocument DocumentOf(const SessionInputs& inputs);

struct AppliedDocument {
    SessionInputs Inputs;
    // One message per value the document gives that its input does not
    // take, naming the document, the input and what it takes; that input
    // keeps its start value.
    std::vector<std::string> Messages;
};

// `start`, then every value the document holds that its input takes. For a
// document that passed ReadDialDocument with DialPartSchemas().
AppliedDocument ApplyDocument(const DialDocument& document, const SessionInputs& start, const std::string& fileName);

// What is wrong with a document that could not be read, naming its file
// (a problem other than None).
std::string DocumentProblemText(const DocumentProblem& problem, const std::string& fileName);
