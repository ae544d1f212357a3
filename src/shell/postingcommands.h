#pragma once

#include "shell/commandline.h"

// The posting journal and the store's copies, without a window:
//   --postings [COMPANY]                              the journal, newest first
//   --export-postings COMPANY FROM TO --csv FILE      the lines kept by the postings of those periods
//   --unpost NUMBER                                   undoes a company's latest posting
//   --backup FILE                                     a copy of the SQLite store
BatchCommand postingsCommand();
BatchCommand exportPostingsCommand();
BatchCommand unpostCommand();
BatchCommand backupCommand();
