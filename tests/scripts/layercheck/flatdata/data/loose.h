#pragma once
// A data header left beside the folders instead of in the one of what it holds.
int looseCount();
