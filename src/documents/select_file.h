#pragma once

void SelectFile();
