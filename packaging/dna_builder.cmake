# ДНК: the DNA strand builder.
set(QUIZ_ID org.quizsuite.dnabuilder)
set(QUIZ_NAME "DNA Strand Builder")
set(QUIZ_NAME_RU "ДНК")
set(QUIZ_SUMMARY "Build a DNA strand and see its complementary strand, RNA, length and mass")
set(QUIZ_SUMMARY_RU "Постройте цепь ДНК и узнайте комплементарную цепь, РНК, длину и массу")
set(QUIZ_DESCRIPTION
    "The pupil builds a strand of DNA from four nucleotide buttons or keys. The program writes out the complementary DNA strand, the RNA strands built on both DNA strands, and the strand's length and mass.")
set(QUIZ_DESCRIPTION_RU
    "Ученик собирает цепь ДНК из четырёх нуклеотидов кнопками или клавишами. Программа записывает комплементарную цепь ДНК, цепи РНК, построенные на обеих цепях ДНК, а также длину и массу цепи.")
set(QUIZ_CATEGORIES "Education;Biology;")
set(QUIZ_KEYWORDS "DNA;RNA;nucleotide;strand;complementary;biology;")
set(QUIZ_KEYWORDS_RU "ДНК;РНК;нуклеотид;цепь;комплементарность;биология;")
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "Add nucleotides to the strand with the buttons \"Цитозин\", \"Аденин\", \"Тимин\" and \"Гуанин\" or, while one of these buttons has the focus, with the keys Ц, А, Т and Г of the Russian keyboard; \"Отмена\" or Backspace takes the last one back.
Press \"Пуск\": the program writes out the complementary DNA strand, the RNA strands built on both DNA strands, the strand's length D in ångströms and its mass M in atomic mass units.")
set(QUIZ_USAGE_RU
    "Добавляйте нуклеотиды в цепь кнопками «Цитозин», «Аденин», «Тимин» и «Гуанин» или, пока одна из этих кнопок в фокусе, клавишами Ц, А, Т и Г русской раскладки; «Отмена» или Backspace убирает последний.
Нажмите «Пуск»: программа запишет комплементарную цепь ДНК, цепи РНК, построенные на обеих цепях ДНК, длину цепи D в ангстремах и её массу M в атомных единицах массы.")
