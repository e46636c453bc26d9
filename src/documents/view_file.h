#pragma once

void ViewFile();
