#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests of the core need no windows and no graphical platform.
int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
