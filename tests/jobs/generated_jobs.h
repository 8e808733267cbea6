#pragma once
// Generated PostScript jobs, the same bytes on every machine: the filter benchmark measures them,
// and the filter's program test pins the filter's output of them.

#include <cstddef>
#include <string>

// A DSC job of `pages` pages of 60 text lines each, about 5 KB a page (20000 pages: 99 MiB), with
// the feature blocks in its setup that the filter replaces: the shape of most office jobs.
std::string PdMakeTextJob(unsigned int pages);

// Pages of text, a nested embedded document with its own pages, a 4 KiB binary block and a 16 KiB
// hex line, from a fixed seed, until the job holds at least `bytes`.
std::string PdMakeBlockJob(std::size_t bytes);
