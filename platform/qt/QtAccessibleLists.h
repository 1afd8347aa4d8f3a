#pragma once
// Screen readers meet a list as Qt's item views present it (its rows as cells, its selection),
// and also, as every other widget that a label names, labelled by that label: Qt's own
// interface for item views reports no relation at all.

// Installs the accessibility factory for the lists, once for the application.
void InstallAccessibleLists();
