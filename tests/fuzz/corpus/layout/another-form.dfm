object Form8: TForm8
end
