// Comparator page of QL5P4741.

#include "ql5_pages_fixture.h"

// Checks the pure comparator helpers directly. The bandgap (kBjqMinusVbg) rows pass a vdd of 0 and
// still expect non-zero voltages. The rows with a pin on either side scale with vdd, and the "no
// supply" row gives 0.000000 at vdd 0.
TEST(Ql5p4741Comparator, VoltagesOfTheWorkedExamples) {
    // One row for each call: the two input ids, the trim combo index, the two trim bits, the
    // supply voltage and the text that "%lf" should print.
    struct Case {
        const char* name;
        int positive, negative, index;
        bool bit5, bit4;
        double vdd;
        std::wstring shown;
    };
    // The page test below expects several of these values in its voltage field, such as 2.520000,
    // 40.320000, 3.150000, 4.480000 and 1.406250, for the same inputs, index and bits.
    const Case cases[] = {
        {"divider against VBG, no trim bit", kBjqPlusDivider, kBjqMinusVbg, 0, false, false, 0, L"4.480000"},
        {"VBG, both bits, index 15", kBjqPlusDivider, kBjqMinusVbg, 15, true, true, 0, L"2.520000"},
        {"VBG, bit 5, index 7", kBjqPlusCin0, kBjqMinusVbg, 7, true, false, 0, L"3.150000"},
        {"VBG, bit 4, index 23 of 24", kBjqPlusCin1, kBjqMinusVbg, 11, false, true, 0, L"2.520000"},
        {"VBG, both bits, index 0", kBjqPlusDivider, kBjqMinusVbg, 0, true, true, 0, L"40.320000"},
        {"divider against P62, 5 V", kBjqPlusDivider, kBjqMinusCin0, 0, false, false, 5, L"1.406250"},
        {"divider against P65, 5 V, both bits, 15", kBjqPlusDivider, kBjqMinusCin3, 15, true, true, 5, L"2.500000"},
        {"P61 against the divider, 3.3 V, bit 4, 5", kBjqPlusCin0, kBjqMinusDivider, 5, false, true, 3.3, L"0.825000"},
        {"P64 against the divider, 5 V, bit 5, 3", kBjqPlusCin1, kBjqMinusDivider, 3, true, false, 5, L"1.500000"},
        {"no supply", kBjqPlusDivider, kBjqMinusCin1, 0, false, false, 0, L"0.000000"},
    };
    for (const Case& c : cases) {
        // All rows share one assertion site, so the row name labels whichever expectation fails.
        SCOPED_TRACE(c.name);
        // ComparatorVoltage takes bit 5 before bit 4, matching the order of the fields in Case.
        const std::optional<double> voltage = ComparatorVoltage(c.positive, c.negative, c.index, c.bit5, c.bit4, c.vdd);
        // ASSERT ends the test on an empty result, so the dereference below never reads an empty
        // optional.
        ASSERT_TRUE(voltage.has_value());
        // %lf prints six decimals, so 1.40625 is compared as 1.406250.
        EXPECT_EQ(Format(L"%lf", *voltage), c.shown);
    }
    // Combinations without a voltage.
    EXPECT_FALSE(ComparatorVoltage(kBjqPlusCin0, kBjqMinusCin1, 0, false, false, 5).has_value());
    // Even with a 5 V supply, the divider on both sides gives no voltage.
    EXPECT_FALSE(ComparatorVoltage(kBjqPlusDivider, kBjqMinusDivider, 0, false, false, 5).has_value());
    // An input id of 0 yields no voltage on either side.
    EXPECT_FALSE(ComparatorVoltage(0, kBjqMinusVbg, 0, false, false, 5).has_value());
    EXPECT_FALSE(ComparatorVoltage(0, 0, 0, false, false, 5).has_value());

    // Each set trim bit adds 8 to the combo index: 3 + 8 = 11 with one bit, and 3 + 16 = 19 with
    // both.
    EXPECT_EQ(ComparatorTrimValue(3, false, true), 11);
    EXPECT_EQ(ComparatorTrimValue(3, true, true), 19);
    // Pin inputs set bits in the P6 analogue mask, giving 0x22 for this pair and 0x10 for the
    // next. The divider with the bandgap gives 0x00, so the 0x04 below comes from kBjqMinusCin0
    // alone.
    EXPECT_EQ(ComparatorAnaloguePins(kBjqPlusCin0, kBjqMinusCin3), 0x22);
    EXPECT_EQ(ComparatorAnaloguePins(kBjqPlusCin1, kBjqMinusCin2), 0x10);
    EXPECT_EQ(ComparatorAnaloguePins(kBjqPlusDivider, kBjqMinusCin0), 0x04);
    EXPECT_EQ(ComparatorAnaloguePins(kBjqPlusDivider, kBjqMinusVbg), 0x00);
}

// Before each test, opens the comparator page of kQL5P4741 and exposes it as page.
class Ql5p4741BjqTest : public Ql5PagesTest {
protected:
    void SetUp() override {
        // The base set-up runs first. Open then picks the chip and its comparator page in the tab.
        Ql5PagesTest::SetUp();
        Open(kQL5P4741, kComparator);
    }
    // Selects a trim combo item through the seams helper. The later field checks show that the
    // page reacts to the selection as a trim change.
    void ChooseTrim(int index) { seams::ChooseComboItem(ComboBox(page.GetDlgItem(QL5P4741BJQ::kTrimCombo).GetSafeHwnd()), index); }
    // Reference bound when the fixture is built. It names the same page object for the whole test.
    QL5P4741BJQ& page = tab.m_ql5p4741Bjq;
};

TEST_F(Ql5p4741BjqTest, AFreshPageGeneratesZerosAndProposesTheAssemblerName) {
    // An empty list means every control id the helper checks for is present on the page.
    EXPECT_EQ(seams::MissingControlIds(page), std::vector<int>{});
    // After SetUp, the comparator page is the only page shown.
    EXPECT_EQ(ShownPages(), std::vector<ConfigurationPage*>{&page});
    EXPECT_EQ(ComboBox(page.GetDlgItem(QL5P4741BJQ::kTrimCombo).GetSafeHwnd()).GetCurSel(), 0);
    // Item 15 reads 15, so the combo holds at least 16 items.
    EXPECT_EQ(ComboBox(page.GetDlgItem(QL5P4741BJQ::kTrimCombo).GetSafeHwnd()).GetLBText(15), L"15");
    // None of the listed buttons is checked on a fresh page.
    for (int id : {1012, 1013, 1014, 1015, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030})
        EXPECT_FALSE(Checked(page, id)) << id;
    // The supply, trim value and voltage fields all start blank.
    for (int id : {QL5P4741BJQ::kSupplyEdit, QL5P4741BJQ::kTrimValueField, QL5P4741BJQ::kVoltageField})
        EXPECT_EQ(Field(page, id), L"") << id;
    // Before anything is generated, the assembler file name is proposed.
    EXPECT_EQ(ProposedName(), L"QL5P4741BJQ_Init.asm");
    // With nothing chosen, every register image is 0x00. The assembler form writes CMPCON1 with
    // IOW, and the C form with IOCP_W.
    GenerateAsm();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//比较器配置", L"BJQ_Init:", L"\tMOV\tA,@0x00", L"\tMOV\tP6PA,A\t//P6模拟口使能",
                                         L"\tMOV\tA,@0x00", L"\tMOV\tCMPCON0,A\t//使能CMP", L"\tMOV\tA,@0x00",
                                         L"\tIOW\tCMPCON1,A\t//比较器结构输出使能"}));
    GenerateC();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//比较器配置", L"void BJQ_Init(){", L"\tP6PA=0x00;\t//P6模拟口使能",
                                         L"\tCMPCON0=0x00;\t//使能CMP", L"\tIOCP_W(CMPCON1,0x00);\t//比较器结构输出使能",
                                         L"}"}));
    // The proposed name follows the language generated last.
    EXPECT_EQ(ProposedName(), L"QL5P4741BJQ_Init.c");
    // Only this page's language changed.
    EXPECT_EQ(g_b4741IoLanguage, 0);
    EXPECT_EQ(g_b4741TccLanguage, 0);
}

TEST_F(Ql5p4741BjqTest, OptionButtonsSetTheirBitsAndTheInputsTheAnaloguePins) {
    Click(page, kBjqOutputOn);
    Click(page, kBjqInvert);
    Click(page, kBjqDividerP64);
    // Output on, invert and divider P64 together give 0xE0. Switching output off removes 0x80 and
    // leaves 0x60 from the other two.
    EXPECT_EQ(g_n4741Cmpcon1, 0xE0);
    // Output on and output off act as a pair: checking one unchecks the other.
    Click(page, kBjqOutputOff);
    EXPECT_FALSE(Checked(page, kBjqOutputOn));
    EXPECT_TRUE(Checked(page, kBjqOutputOff));
    EXPECT_EQ(g_n4741Cmpcon1, 0x60);

    Click(page, kBjqPlusCin0);
    Click(page, kBjqMinusCin3);
    // The input choices fill the low five bits (0x0B here) and keep the 0x60 set above, so the C
    // line shows 0x6B.
    EXPECT_EQ(g_n4741Cmpcon1 & 0x1F, 0x0B);
    GenerateC();
    // P6PA is 0x22 for this pin pair, and CMPCON0 stays 0x00 because none of these clicks touches
    // it.
    EXPECT_EQ(page.GetText(), CrLfLines({L"//比较器配置", L"void BJQ_Init(){", L"\tP6PA=0x22;\t//P6模拟口使能",
                                         L"\tCMPCON0=0x00;\t//使能CMP", L"\tIOCP_W(CMPCON1,0x6B);\t//比较器结构输出使能",
                                         L"}"}));
    // A new input on each side unchecks the previous one on that side.
    Click(page, kBjqPlusCin1);
    Click(page, kBjqMinusCin2);
    EXPECT_FALSE(Checked(page, kBjqPlusCin0));
    EXPECT_FALSE(Checked(page, kBjqMinusCin3));
    EXPECT_EQ(g_n4741P6pa, 0x22);  // computed afresh only when generating
    GenerateAsm();
    // Generation recomputes P6PA as 0x10, the value ComparatorAnaloguePins gives for this pair.
    // CMPCON1 becomes 0x60 | 0x12 = 0x72.
    EXPECT_EQ(g_n4741P6pa, 0x10);
    EXPECT_EQ(page.GetText(), CrLfLines({L"//比较器配置", L"BJQ_Init:", L"\tMOV\tA,@0x10", L"\tMOV\tP6PA,A\t//P6模拟口使能",
                                         L"\tMOV\tA,@0x00", L"\tMOV\tCMPCON0,A\t//使能CMP", L"\tMOV\tA,@0x72",
                                         L"\tIOW\tCMPCON1,A\t//比较器结构输出使能"}));
}

// Follows one run of clicks and trim choices. The trim value field shows the index plus 8 for each
// set bit, suffixed R. The voltage field shows the theoretical voltage, suffixed V.
TEST_F(Ql5p4741BjqTest, TrimChangesShowTheTrimValueAndTheTheoreticalVoltage) {
    // Inputs without a voltage: the field shows the last voltage, none yet.
    Click(page, kBjqPlusCin0);
    Click(page, kBjqMinusCin1);
    // A trim choice fills the trim value at once, even when the inputs give no voltage.
    ChooseTrim(3);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kTrimValueField), L"3.000000R");
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"0.000000V");
    Click(page, kBjqTrimBit4);
    // The trim register keeps the index in its low bits and adds 0x10 for bit 4: 3 | 0x10 = 0x13.
    EXPECT_EQ(g_n4741CmpTrim, 0x13);
    EXPECT_TRUE(Checked(page, kBjqTrimBit4));
    EXPECT_EQ(Field(page, QL5P4741BJQ::kTrimValueField), L"11.000000R");
    // A second click clears bit 4 and takes the 8 away again.
    Click(page, kBjqTrimBit4);
    EXPECT_FALSE(Checked(page, kBjqTrimBit4));
    EXPECT_EQ(Field(page, QL5P4741BJQ::kTrimValueField), L"3.000000R");
    Click(page, kBjqTrimBit4);
    Click(page, kBjqTrimBit5);
    // Bit 5 adds 0x20, so 0x20 | 0x10 | 3 = 0x33, and the two bits give 3 + 16 = 19.
    EXPECT_EQ(g_n4741CmpTrim, 0x33);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kTrimValueField), L"19.000000R");

    // The divider against the bandgap.
    Click(page, kBjqPlusDivider);
    Click(page, kBjqMinusVbg);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"0.000000V");  // only a trim change recomputes
    // With both bits set, index 15 gives 2.520000 V, as in the table row.
    ChooseTrim(15);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"2.520000V");
    ChooseTrim(0);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"40.320000V");
    // Clears bit 4 and leaves bit 5, so index 7 gives 3.15 V.
    Click(page, kBjqTrimBit4);
    ChooseTrim(7);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"3.150000V");
    Click(page, kBjqTrimBit5);  // no trim bit, index 7
    ChooseTrim(0);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"4.480000V");
    // With no bits and index 0, the register is back to 0x00.
    EXPECT_EQ(g_n4741CmpTrim, 0x00);

    // The divider against a pin: the supply voltage counts, read with a point.
    Click(page, kBjqMinusCin0);
    seams::TypeText(page.GetDlgItem(QL5P4741BJQ::kSupplyEdit), L"5");
    // Two clicks leave the bits unchanged but make a trim change. By the pattern of the 3.6 V
    // comment, 1 * 0.03125 * 5 + 5 * 0.25 = 1.40625.
    Click(page, kBjqTrimBit5);
    Click(page, kBjqTrimBit5);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"1.406250V");
    // The 3.6 V result shows that a leading space and a trailing V are tolerated.
    seams::TypeText(page.GetDlgItem(QL5P4741BJQ::kSupplyEdit), L" 4.8V");
    ChooseTrim(15);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"3.600000V");  // 16 * 0.03125 * 4.8 + 4.8 * 0.25
    // Text that gives no number acts like a supply of 0: the voltage shows 0 rather than the last
    // value.
    seams::TypeText(page.GetDlgItem(QL5P4741BJQ::kSupplyEdit), L"abc");
    ChooseTrim(14);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"0.000000V");

    // Case d again: the last voltage is shown once more.
    seams::TypeText(page.GetDlgItem(QL5P4741BJQ::kSupplyEdit), L"5");
    // Computes 1.406250 V again for the divider against kBjqMinusCin0 at index 0.
    ChooseTrim(0);
    // A pin against a pin has no voltage, so the next trim change keeps 1.406250 V shown while the
    // trim value still changes to 1.
    Click(page, kBjqPlusCin0);
    ChooseTrim(1);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kVoltageField), L"1.406250V");
    EXPECT_EQ(Field(page, QL5P4741BJQ::kTrimValueField), L"1.000000R");
}

TEST_F(Ql5p4741BjqTest, TypedTrimTextCountsAsIndexZero) {
    // Typing into the combo overrides the chosen item 9, and the index used is then 0. The
    // register is 0x20 from bit 5 alone, and the trim value is 0 + 8.
    ChooseTrim(9);
    seams::TypeIntoCombo(ComboBox(page.GetDlgItem(QL5P4741BJQ::kTrimCombo).GetSafeHwnd()), L"12");
    Click(page, kBjqTrimBit5);
    EXPECT_EQ(g_n4741CmpTrim, 0x20);
    EXPECT_EQ(Field(page, QL5P4741BJQ::kTrimValueField), L"8.000000R");
}
