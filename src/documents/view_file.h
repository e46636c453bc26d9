// The viewer of the lines an evaluation would read.
#pragma once

// Reopens the chosen document from its start and shows it.
void ViewFile();
// Shows the document's lines up to the one holding its 100th word, at most
// sixteen, and waits for Esc.
void ShowSample();
