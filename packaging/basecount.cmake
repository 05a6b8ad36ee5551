# basecount: the nucleotide-count problems.
set(QUIZ_ID org.quizsuite.basecount)
set(QUIZ_NAME "Nucleotide Count")
set(QUIZ_NAME_RU "Подсчёт нуклеотидов")
set(QUIZ_SUMMARY "Endless problems on the nucleotide composition of DNA")
set(QUIZ_SUMMARY_RU "Задачи на нуклеотидный состав ДНК без конца")
set(QUIZ_DESCRIPTION
    "Each problem gives the count of one nucleotide in a DNA molecule and its share of the total; the pupil works out the counts of the other three, and the program says whether they are right. A new problem is one press away.")
set(QUIZ_DESCRIPTION_RU
    "В каждой задаче дано число одного нуклеотида в молекуле ДНК и его доля от общего числа; ученик находит число трёх других, и программа говорит, верно ли. Новая задача по одному нажатию.")
set(QUIZ_CATEGORIES "Education;Biology;")
set(QUIZ_KEYWORDS "DNA;nucleotide;problems;Chargaff;biology;")
set(QUIZ_KEYWORDS_RU "ДНК;нуклеотиды;задачи;правило Чаргаффа;биология;")
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "The program shows a problem: how many of one nucleotide a DNA molecule holds, and what share of all its nucleotides that is. Type the counts of the other three nucleotides into the three boxes and press \"Ввести\": the program answers \"Верно\" or \"Неверно\". \"Заного\" gives a new problem.")
set(QUIZ_USAGE_RU
    "Программа показывает задачу: сколько в молекуле ДНК одного нуклеотида и какую долю всех её нуклеотидов это составляет. Впишите в три поля, сколько в ней трёх других нуклеотидов, и нажмите «Ввести»: программа ответит «Верно» или «Неверно». Новую задачу даёт кнопка «Заного».")
